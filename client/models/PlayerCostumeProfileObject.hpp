#pragma once
// The loaded frame and avatar assets of the player's own costume codes.
#include <memory>

#include "client/models/AvatarProfileContent.hpp"
#include "client/models/ItemProfileContent.hpp"
#include "platform/content/SpriteRef.hpp"

struct PlayerCostumeProfileObject {
    std::shared_ptr<const ItemProfileContent> profileFrame;     // none until loaded
    std::shared_ptr<const AvatarProfileContent> profileAvatar;  // none until loaded

    /// Shows the own frame and avatar in the two pictures (either may be null):
    /// the frame asset's icon when loaded; the uploaded photo when the player
    /// has one, else the avatar asset's picture when loaded. A picture without
    /// a source keeps what it shows.
    void SetAvatarFrameSelf(content::SpriteRef* frameImage, content::TextureRef* avatarImage) const;
};
