#pragma once
// The reward bundle held in the custom data of a "miscItem" catalog item.
#include <string>

class ItemBundleContent {
public:
    std::string itemId;    // a CURRENCY code or an item id
    std::string itemType;  // "currency" for currencies, else an item
    int itemAmount = 0;

    bool operator==(const ItemBundleContent&) const = default;
};
