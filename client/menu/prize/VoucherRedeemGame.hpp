#pragma once
// The redeem form of game top-ups: e-mail, contact number and one or two game
// account ids, each id typed twice (a second panel asks again after the
// confirmation) so that a typing slip does not send the prize elsewhere.
#include <string>

#include "client/menu/prize/VoucherRedeemDisplayer.hpp"

namespace ui {
class InputField;
class RectTransform;
} // namespace ui

/// Catalog custom data of a game voucher.
struct TitleDataVoucher {
    int sizePanelInputY = 0;
    std::string titleID1, placeHolderID1, titleID2, placeHolderID2, gameName;
};

class VoucherRedeemGame : public VoucherRedeemDisplayer {
public:
    engine::Handle<ui::RectTransform> panelDataInfoRect;
    engine::Handle<ui::InputField> inputEmail, inputKontak, inputIDMain1, inputIDMain2, inputIDSec1, inputIDSec2;
    engine::Handle<ui::Button> btnKonfirmasi;
    engine::Handle<ui::Text> txtTitleIDMain1, txtTitleIDMain2, txtPlaceHolderIDMain1, txtPlaceHolderIDMain2;
    engine::Handle<ui::Text> txtTitleIDSec1, txtTitleIDSec2, txtPlaceHolderIDSec1, txtPlaceHolderIDSec2;
    engine::Handle<engine::GameObject> objInputIDMain1, objInputIDMain2, objSecondPanel, objInputIDSec2;
    bool _isUseInput2 = false;
    bool _isSkipInputOtherData = false;

    void SetOtherAttribut() override;
    void OnChangeInputMain();
    void OnChangeInputSecond();
    void BtnAction_Konfirmasi1();
    void BtnAction_CloseSecondPanel();
    void BtnAction_RedeemVoucher() override;

private:
    /// id 1 trimmed, or id 1 trimmed + "-" + id 2 trimmed.
    std::string JoinedIds(const engine::Handle<ui::InputField>& id1, const engine::Handle<ui::InputField>& id2) const;
    void ClearSecondPanel();
    void SendClaim();
};
