/*
 * Writes one player's avatar, value, rank and badge into the widgets that are set, and clears
 * avatar, rank and badge again. Showing a player also activates the unit's object, while clearing
 * leaves its visibility to the caller.
 */
#include "client/menu/leaderboard/LeaderboardWinnerUnit.hpp"

#include "client/menu/profile/ProfileAvatarFrameLoader.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Image.hpp"
#include "platform/ui/Text.hpp"

void LeaderboardWinnerUnit::SetLeaderboardPlayer(const PlayerProfileData& profile, const std::string& value, int rank,
                                                 const std::string* badge) {
    if (profileAvatar) profileAvatar->SetAvatarAndFrame(profile, 0, "");
    if (txtStatisticValue) txtStatisticValue->SetText(value);
    if (txtRank) txtRank->SetText(std::to_string(rank) + ".");
    if (imgBadge) {
        imgBadge->sprite = badge ? *badge : std::string();
        // ResetLeaderboard switches the badge object off, so it has to be switched on again here.
        imgBadge->gameObject()->SetActive(true);
    }
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

void LeaderboardWinnerUnit::ResetLeaderboard() {
    if (profileAvatar) profileAvatar->ResetProfile();
    if (txtRank) txtRank->SetText("");
    if (imgBadge) imgBadge->gameObject()->SetActive(false);
}
