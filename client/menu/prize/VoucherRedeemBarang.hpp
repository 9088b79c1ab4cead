#pragma once
// The redeem form of goods: name, e-mail and contact number of the receiver.
#include "client/menu/prize/VoucherRedeemDisplayer.hpp"

namespace ui {
class InputField;
}

class VoucherRedeemBarang : public VoucherRedeemDisplayer {
public:
    engine::Handle<ui::InputField> inputNama, inputEmail, inputKontak;

    void SetOtherAttribut() override;
    void OnChangeInput();
    void BtnAction_RedeemVoucher() override;
};
