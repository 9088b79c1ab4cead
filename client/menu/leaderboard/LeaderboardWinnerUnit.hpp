#pragma once
// One place of the leaderboard: a podium place or a table row.
#include <string>

#include "client/models/PlayerProfileData.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

class ProfileAvatarFrameLoader;
namespace ui {
class Image;
class Text;
} // namespace ui

class LeaderboardWinnerUnit : public engine::Component {
public:
    engine::Handle<ProfileAvatarFrameLoader> profileAvatar;
    engine::Handle<ui::Text> txtStatisticValue;
    engine::Handle<ui::Text> txtRank;   // a place may have none
    engine::Handle<ui::Image> imgBadge; // a place may have none

    /// Shows the player with the value text, "rank." and the badge (none: no sprite).
    void SetLeaderboardPlayer(const PlayerProfileData& profile, const std::string& value, int rank, const std::string* badge);
    /// Empty name and pictures, no rank, the badge hidden.
    void ResetLeaderboard();
};
