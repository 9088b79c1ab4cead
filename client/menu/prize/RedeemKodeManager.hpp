#pragma once
// The redeem-code panel of the prize tab: a typed coupon or promo code is
// sent to its cloud function, which decides on the server which voucher
// catalog item it is worth; closing the success pop-up pays that item's
// currencies.
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace engine {
class GameObject;
}
namespace ui {
class Dropdown;
class InputField;
} // namespace ui

class RedeemKodeManager : public engine::Component {
public:
    engine::Handle<ui::InputField> txtKodeVoucher;
    engine::Handle<engine::GameObject> objPanelRedeeml;
    engine::Handle<ui::Dropdown> dropVoucher;

    void BtnAction_OpenPanelRedeem(bool open);
    void BtnAction_RedeemVoucher();
    /// The success pop-up; closing it pays the item's currencies and hides the panel.
    void GiveReward(const std::string& itemId);
};
