/*
 * Carries a game top-up voucher from its catalog data to a sent claim. SetOtherAttribut titles the
 * id fields and sets the two flags that the later steps read; the change handlers then keep a
 * button off until its fields hold text. Confirming sends at once when no id is asked for, and
 * otherwise opens the second panel, where the redeem button compares both entries. Both routes end
 * in SendClaim, and _additionalData has to be set before that call.
 */
#include "client/menu/prize/VoucherRedeemGame.hpp"

#include "client/global/GlobalScriptScene.hpp"
#include "client/menu/MenuActions.hpp"
#include "client/menu/prize/PrizeActions.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/JsonRecord.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Text.hpp"

ZELTO_JSON_RECORD(TitleDataVoucher, sizePanelInputY, titleID1, placeHolderID1, titleID2, placeHolderID2, gameName)

namespace {

// For "  12 " the first non-blank is at 2 and the last at 3, so 3 - 2 + 1 = 2 characters are kept.
// Text of blanks alone returns early, because substr would throw on a start of npos.
std::string Trim(const std::string& text) {
    const char* blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// An unset handle reads as empty text, so a required field that is not wired counts as unfilled.
std::string TextOf(const engine::Handle<ui::InputField>& input) { return input ? input->text() : std::string(); }

void SetText(const engine::Handle<ui::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

} // namespace

// With no custom data, or data that cannot be parsed, this returns before it touches a field, and
// the form stays as it was set up.
void VoucherRedeemGame::SetOtherAttribut() {
    const std::string custom = CatalogCustomData();
    if (custom.empty()) return;
    TitleDataVoucher data;
    std::string why;
    if (!jsonrecord::ParseRecord(custom, data, &why)) {
        engine::Log::Warning("Game voucher " + _itmID + " has unreadable custom data: " + why);
        return;
    }
    SetText(txtTitleIDMain1, data.titleID1);
    SetText(txtTitleIDSec1, data.titleID1);
    SetText(txtPlaceHolderIDMain1, data.placeHolderID1);
    SetText(txtPlaceHolderIDSec1, data.placeHolderID1);
    // Two empty titles mean the voucher needs no account id. Both buttons are switched on here
    // because OnChangeInputMain returns early once the flag is set and would not enable
    // btnKonfirmasi.
    if (data.titleID1.empty() && data.titleID2.empty()) {
        if (objInputIDMain1) objInputIDMain1->SetActive(false);
        _isSkipInputOtherData = true;
        if (btnKonfirmasi) btnKonfirmasi->interactable = true;
        if (btnRedeem) btnRedeem->interactable = true;
    }
    if (!data.titleID2.empty()) {
        _isUseInput2 = true;
        SetText(txtTitleIDMain2, data.titleID2);
        SetText(txtTitleIDSec2, data.titleID2);
        SetText(txtPlaceHolderIDMain2, data.placeHolderID2);
        SetText(txtPlaceHolderIDSec2, data.placeHolderID2);
        if (objInputIDMain2) objInputIDMain2->SetActive(true);
        if (objInputIDSec2) objInputIDSec2->SetActive(true);
    }
    _fixEmail = DataCenter::playerInfo.playerEmail;
    _fixPhone = DataCenter::playerInfo.phoneData.crrNumber;
    _strVoucherType = data.gameName;
    // Filled in without a change event. The player may still edit both fields, so SendClaim reads
    // them again instead of relying on the values stored here.
    if (inputEmail) inputEmail->SetTextWithoutNotify(_fixEmail);
    if (inputKontak) inputKontak->SetTextWithoutNotify(_fixPhone);
    if (panelDataInfoRect) panelDataInfoRect->sizeDelta.y = static_cast<float>(data.sizePanelInputY);
}

void VoucherRedeemGame::OnChangeInputMain() {
    if (_isSkipInputOtherData) return;
    const bool filled = !TextOf(inputEmail).empty() && !TextOf(inputKontak).empty() && !TextOf(inputIDMain1).empty() &&
                        (!_isUseInput2 || !TextOf(inputIDMain2).empty());
    if (btnKonfirmasi) btnKonfirmasi->interactable = filled;
}

// Looks only at whether the repeated ids are filled; whether they match the first entry is decided
// on the press.
void VoucherRedeemGame::OnChangeInputSecond() {
    const bool filled = !TextOf(inputIDSec1).empty() && (!_isUseInput2 || !TextOf(inputIDSec2).empty());
    if (btnRedeem) btnRedeem->interactable = filled;
}

void VoucherRedeemGame::BtnAction_Konfirmasi1() {
    menu::Click();
    if (_onRedeem) return;
    GlobalScriptScene* global = GlobalScriptScene::Instance.Get();
    if (!global) return;
    // The answer may come after the form is gone, so the callback holds a handle and tests it
    // before using the form.
    engine::Handle<VoucherRedeemGame> self(this);
    global->ShowPopUpYesNo(
        "Yakin data sudah benar ?",
        [self] {
            if (GlobalScriptScene* g = GlobalScriptScene::Instance.Get()) g->IsActiveCanvasPopup();  // closes entirely
            if (!self) return;
            if (self->_isSkipInputOtherData) {
                self->_additionalData = "voucher";
                self->SendClaim();
            } else if (self->objSecondPanel) self->objSecondPanel->SetActive(true);
        },
        nullptr);
}

void VoucherRedeemGame::BtnAction_CloseSecondPanel() {
    menu::Click();
    ClearSecondPanel();
}

void VoucherRedeemGame::ClearSecondPanel() {
    if (inputIDSec1) inputIDSec1->SetText("");
    if (inputIDSec2) inputIDSec2->SetText("");
    if (objSecondPanel) objSecondPanel->SetActive(false);
}

std::string VoucherRedeemGame::JoinedIds(const engine::Handle<ui::InputField>& id1,
                                         const engine::Handle<ui::InputField>& id2) const {
    std::string joined = Trim(TextOf(id1));
    // With the second id in use, "123" and " 45 " give "123-45"; without it the result is "123".
    if (_isUseInput2) joined += "-" + Trim(TextOf(id2));
    return joined;
}

void VoucherRedeemGame::BtnAction_RedeemVoucher() {
    // The base handler runs first, and _onRedeem is read after it so that a redeem under way stops
    // here.
    VoucherRedeemDisplayer::BtnAction_RedeemVoucher();
    if (_onRedeem) return;
    if (_isSkipInputOtherData) {
        _additionalData = "voucher";
    } else {
        const std::string first = JoinedIds(inputIDMain1, inputIDMain2);
        // Both sides are trimmed, so stray blanks around an id cause no mismatch. A real
        // difference empties and closes the second panel, and the first entry stays for
        // correction.
        if (first != JoinedIds(inputIDSec1, inputIDSec2)) {
            prize::Popup("ID tidak sama dengan sebelumnya, pastikan data ID sama dengan sebelumnya.");
            ClearSecondPanel();
            return;
        }
        _additionalData = first;
    }
    SendClaim();
}

// Takes the contact data as it stands in the fields and drops the name, which this form does not
// ask for. The members are set before FB_RedeemVoucher, as the claim is built from the form's
// state.
void VoucherRedeemGame::SendClaim() {
    _fixEmail = TextOf(inputEmail);
    _fixPhone = TextOf(inputKontak);
    _fixName.clear();
    prize::Wait(true);
    FB_RedeemVoucher();
    if (objSecondPanel) objSecondPanel->SetActive(false);
}
