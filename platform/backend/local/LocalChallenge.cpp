/*
 * Turns the JSON list held in a player's read-only data into challenge values and back. A change
 * is a round trip: ReadChallenges gives a copy, FindChallenge points into that copy, and the
 * player sees nothing until WriteChallenges replaces the whole list.
 */
#include "platform/backend/local/LocalChallenge.hpp"

#include "platform/engine/JsonRecord.hpp"

namespace backend {

namespace {
constexpr const char* kChallengesKey = "friendChallenges";
}

ZELTO_JSON_RECORD(LocalChallenge, lobbyId, titleId, propertyId, title, otherId, reward, status, host, played, score, createdAt,
                  timestamp)

std::vector<LocalChallenge> ReadChallenges(const LocalPlayerState& player) {
    std::vector<LocalChallenge> challenges;
    const UserDataRecord* record = player.readOnlyData.Find(kChallengesKey);
    if (record && !jsonrecord::ParseRecord(record->value, challenges)) challenges.clear();
    return challenges;
}

void WriteChallenges(LocalPlayerState& player, const std::vector<LocalChallenge>& challenges, engine::DateTime now) {
    player.SetReadOnlyData(kChallengesKey, Json(challenges).dump(), now);
}

// The pointer aims into the vector's own storage, so adding or removing elements can leave it
// dangling.
LocalChallenge* FindChallenge(std::vector<LocalChallenge>& challenges, const std::string& lobbyId) {
    for (LocalChallenge& challenge : challenges)
        if (challenge.lobbyId == lobbyId) return &challenge;
    return nullptr;
}

} // namespace backend
