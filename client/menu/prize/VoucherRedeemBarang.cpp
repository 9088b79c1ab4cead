/*
 * Prefills the goods form from the player's data, enables redeeming when all three inputs hold
 * text, and copies the inputs into the claim fields before asking for confirmation.
 */
#include "client/menu/prize/VoucherRedeemBarang.hpp"

#include "client/models/DataCenter.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/InputField.hpp"

namespace {
std::string TextOf(const engine::Handle<ui::InputField>& input) { return input ? input->text() : std::string(); }
} // namespace

void VoucherRedeemBarang::SetOtherAttribut() {
    _fixEmail = DataCenter::playerInfo.playerEmail;
    _fixPhone = DataCenter::playerInfo.phoneData.crrNumber;
    // Set without notifying, so prefilling does not run OnChangeInput.
    if (inputEmail) inputEmail->SetTextWithoutNotify(_fixEmail);
    if (inputKontak) inputKontak->SetTextWithoutNotify(_fixPhone);
}

void VoucherRedeemBarang::OnChangeInput() {
    const bool filled = !TextOf(inputNama).empty() && !TextOf(inputEmail).empty() && !TextOf(inputKontak).empty();
    if (btnRedeem) btnRedeem->interactable = filled;
}

void VoucherRedeemBarang::BtnAction_RedeemVoucher() {
    VoucherRedeemDisplayer::BtnAction_RedeemVoucher();
    // A claim that is running or has succeeded stops here, before its fields are overwritten.
    if (_onRedeem) return;
    _fixEmail = TextOf(inputEmail);
    _fixPhone = TextOf(inputKontak);
    _fixName = TextOf(inputNama);
    ConfirmThenRedeem();
}
