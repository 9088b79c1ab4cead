#pragma once
// One platinum-ticket bundle button: the tickets, the coin price, the discount
// and the price before it, from the bundle's catalog item.
#include <string>

#include "client/models/PlatinumBundleData.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace ui {
class Text;
}

class IAPButtonDisplayer : public engine::Component {
public:
    std::string itemID;
    engine::Handle<ui::Text> txtDisplayName, txtPriceIAP, txtPriceMC, txtDiscountPercent, txtOriginalValue;
    PlatinumBundleData _platinumBundleData;
    int _price = 0;

    /// The ticket count; false (logged) when the item or its bundle data is missing.
    bool SetPriceIAP();
    /// The ticket count, the coin price, the discount and the original price.
    void SetPriceMC();
    /// Opens the confirmation when the coin balance covers the price.
    void BtnAction_BuyTPWithMC();
    void BtnAction_BuyIAP();
};
