#pragma once
// The duel result: the player against one opponent, won, lost or drawn, with
// the opponent's avatar, score and friend status.
#include "client/match/MatchResultManager.hpp"

class FriendStatusMatchResult;
class ProfileAvatarFrameLoader;

class MatchResultDuelManager : public MatchResultManager {
public:
    engine::Handle<engine::GameObject> objWinPanelOponent;
    engine::Handle<FriendStatusMatchResult> friendStatus;
    engine::Handle<ProfileAvatarFrameLoader> profileOpponent;

    void SetResultMatch() override;
    /// Releases the cached avatar and frame assets, then leaves.
    void ExitSceneGame(const std::string& nextScene) override;
};
