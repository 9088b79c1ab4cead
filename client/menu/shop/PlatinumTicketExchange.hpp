#pragma once
// The confirmation panel of a platinum-ticket bundle bought with coin.
#include <string>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace ui {
class Text;
}

class PlatinumTicketExchange : public engine::Component {
public:
    engine::Handle<ui::Text> txtPrice, txtDisplayName;
    bool _onProgress = false;
    std::string _itemId;
    int _price = 0;

    /// Shows the panel for the bundle `itemId`; nothing when the catalog lacks it.
    void InitTicket(const std::string& itemId);
    void BtnAction_PurchaseWithMC();
    void BtnAction_Close();
};
