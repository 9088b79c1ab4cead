#pragma once
// A profile frame: a content asset under "profileItem_frame" + code.
#include <string>

#include "platform/content/SpriteRef.hpp"

class ItemProfileContent {
public:
    std::string itemName;
    std::string itemInfo;
    int itemCode = 0;
    content::SpriteRef itemIcon;
    int requireUnlock = 0;  // statistic "tierExp" needed
    std::string requireInfo;

    /// The signed-in player's "tierExp" is at least requireUnlock.
    bool CheckUnlock() const;
    /// The same for a given experience; a frame needing nothing is always open.
    bool CheckUnlock(int tierExp) const { return requireUnlock <= 0 || tierExp >= requireUnlock; }
};
