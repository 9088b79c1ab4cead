#pragma once
// One voucher row of the coin exchange: name, price and, for a limited
// voucher, the limit line; its buy button runs the pre-purchase checks (coin,
// phone number, e-mail) before the panel asks for confirmation.
#include <string>

#include "client/models/LimitedItemData.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace ui {
class Button;
class Text;
} // namespace ui

class VoucherExchangeUnit : public engine::Component {
public:
    engine::Handle<ui::Text> txtNama, txtLimit, txtPrice;
    engine::Handle<ui::Button> btnBuy;

    std::string _voucherID;
    int _price = 0;
    LimitedItemData _limiterData;

    VoucherExchangeUnit();

    /// Fills the row; it stays hidden when its limit item is held and the
    /// voucher's buyLimitDays is negative.
    void SetAttribut(const std::string& id, const std::string& name, unsigned int price);
    /// Asks limitInfoDetail first when there is one (its yes runs BuyItem 0.1 s later).
    void BtnAction_KonfirmasiBeli();
    /// The checks in order: coin balance, phone number, e-mail; then the panel's confirmation.
    void BuyItem();
    /// After a purchase of a limited voucher: the button off and the limit
    /// item held locally until the inventory is read again.
    void BuyCallback();
};
