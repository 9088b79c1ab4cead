/*
 * Copies the signed-in player's record into the widget in one pass; an image or text that is not
 * set is skipped.
 */
#include "client/menu/profile/ProfileAvatarFrameSelfLoader.hpp"

#include "client/models/DataCenter.hpp"
#include "platform/content/SpriteRef.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/RawImage.hpp"
#include "platform/ui/RichText.hpp"
#include "platform/ui/Text.hpp"

void ProfileAvatarFrameSelfLoader::SetAttribut(int score) {
    const PlayerInfo& player = DataCenter::playerInfo;
    // Seeded with the key now on the image, so a key SetAvatarFrameSelf leaves alone is written
    // back unchanged. A missing image is passed as null instead.
    content::SpriteRef frame{selfFrameImage ? selfFrameImage->sprite : std::string()};
    content::TextureRef avatar{selfAvatarImage ? selfAvatarImage->texture : std::string()};
    player.costumeProfileObject.SetAvatarFrameSelf(selfFrameImage ? &frame : nullptr,
                                                   selfAvatarImage ? &avatar : nullptr);
    if (selfFrameImage) selfFrameImage->sprite = frame.key;
    if (selfAvatarImage) selfAvatarImage->texture = avatar.key;
    // The name is the player's own typing: it shows as typed, markup included.
    const std::string& name = player.playerDisplayName;
    // Escaping is needed only when the name holds a '<', as in "a<b".
    if (txtSelfName) txtSelfName->SetText(name.find('<') == std::string::npos ? name : ui::RichText::Escape(name));
    if (txtSelfScore) txtSelfScore->SetText(DataCenter::GetFormatDecimalNumber(score));
}
