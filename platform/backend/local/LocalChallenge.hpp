#pragma once
// A friend challenge as the local backend keeps it: one copy in each side's
// read-only data "friendChallenges", seen from that side (host, played,
// the other player). The friend functions create and answer them; the match
// server plays them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/local/LocalPlayerState.hpp"

namespace backend {

struct LocalChallenge {
    std::string lobbyId;
    std::string titleId;     ///< the event
    std::string propertyId;  ///< the tier
    std::string title;       ///< the game's name
    std::string otherId;     ///< the other player
    int reward = 0;          ///< Zelto Coin to the winner
    std::string status;      ///< "waiting", "ready", then "win", "lose" or "draw"
    bool host = false;
    bool played = false;
    int score = 0;           ///< this side's score once played
    int64_t createdAt = 0;   ///< Unix seconds
    int64_t timestamp = 0;   ///< the end, Unix milliseconds
};

/// The player's challenges; an unreadable record reads as none.
std::vector<LocalChallenge> ReadChallenges(const LocalPlayerState& player);
void WriteChallenges(LocalPlayerState& player, const std::vector<LocalChallenge>& challenges, engine::DateTime now);
/// The challenge of the lobby in `challenges`; null when absent.
LocalChallenge* FindChallenge(std::vector<LocalChallenge>& challenges, const std::string& lobbyId);

} // namespace backend
