#pragma once
// One row of the icon lookup: an item id as the catalog and the reward
// contents spell it, and the icon shown for it.
#include <string>

#include "platform/content/SpriteRef.hpp"

struct ItemIconReference {
    std::string itemId;
    content::SpriteRef itemIcon;
};
