/*
 * Fills the player's own frame and avatar pictures, each independently: a missing frame target or
 * asset does not stop the avatar from being set.
 */
#include "client/models/PlayerCostumeProfileObject.hpp"

#include "client/models/DataCenter.hpp"

void PlayerCostumeProfileObject::SetAvatarFrameSelf(content::SpriteRef* frameImage, content::TextureRef* avatarImage) const {
    if (frameImage && profileFrame) *frameImage = profileFrame->itemIcon;
    if (!avatarImage) return;
    const auto& photo = DataCenter::playerInfo.pictureThumbnail;
    if (!photo.IsEmpty()) *avatarImage = photo;
    else if (profileAvatar) *avatarImage = profileAvatar->itemIcon;
}
