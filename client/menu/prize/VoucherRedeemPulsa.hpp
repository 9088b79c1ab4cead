#pragma once
// The redeem form of phone credit and e-money: nothing typed, the registered
// phone number shown; an e-money voucher chooses the wallet in a drop-down
// whose option text is the voucher type sent.
#include <string>

#include "client/menu/prize/VoucherRedeemDisplayer.hpp"

namespace ui {
class Dropdown;
}

/// Catalog custom data of an e-money voucher.
struct EmoneyOptionalData {
    int defaultDropdownIndex = 0;
    bool blockDropDown = false;
};

class VoucherRedeemPulsa : public VoucherRedeemDisplayer {
public:
    engine::Handle<ui::Dropdown> emoneyDropDown;
    engine::Handle<ui::Text> txtNoHP;
    engine::Handle<engine::GameObject> groupEmoney, groupPulsa;
    std::string VOCTAG_PULSA = "pulsa";

    void SetOtherAttribut() override;
    void BtnAction_SelectDropDown(int index);
    void BtnAction_RedeemVoucher() override;
};
