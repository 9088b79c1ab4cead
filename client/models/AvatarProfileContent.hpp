#pragma once
// An avatar: a content asset under "profileItem_avatar" + code.
#include "platform/content/SpriteRef.hpp"

class AvatarProfileContent {
public:
    int itemCode = 0;
    content::TextureRef itemIcon;
};
