#pragma once
// The profile frames and avatars loaded for other players, shared by every
// widget that shows them; the first asset loaded under a code stays.
#include <map>
#include <memory>

#include "client/models/AvatarProfileContent.hpp"
#include "client/models/ItemProfileContent.hpp"

class AvatarFrameHolder {
public:
    std::map<int, std::shared_ptr<const ItemProfileContent>> frameProfiles;
    std::map<int, std::shared_ptr<const AvatarProfileContent>> avatarProfiles;

    /// Keeps `asset` under `code` unless the code is already held.
    void AddFrame(int code, std::shared_ptr<const ItemProfileContent> asset);
    void AddAvatar(int code, std::shared_ptr<const AvatarProfileContent> asset);
    /// Releases every frame, then every avatar, to the content catalogue and
    /// empties both dictionaries.
    void ReleaseAllContent();
};
