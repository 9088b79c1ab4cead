#pragma once
// One fixed row of the prize tab for a cashback ticket container: how many
// tickets it holds, and its open button, which asks the server to open it
// ("UnlockingTicketContainer") and credits the tickets at once.
#include <string>

#include "client/models/CURRENCY.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace ui {
class Button;
class Text;
} // namespace ui

class CashBackTicketDisplayer : public engine::Component {
public:
    CURRENCY currencyCode = CURRENCY::TG;
    engine::Handle<ui::Text> txtTicketAmount;
    engine::Handle<ui::Button> btnBukaOnItem;

    std::string _itemInstanceID, _itemID, _itemClass;
    int ticketCount = 0;

    /// Fills the row and shows it, its button usable.
    void SetValue(int count, const std::string& instanceId, const std::string& itemId, const std::string& itemClass);
    /// Hides the row.
    void RefreshCashback();
    void BtnAction_BukaTiket();
};
