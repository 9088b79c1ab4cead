#pragma once
// One challenge between friends, as "GetChallengeList" lists it.
#include <cstdint>
#include <string>

#include "client/models/PlayerProfileData.hpp"

struct MatchChallenge {
    std::string titleId;     // event id
    std::string propertyId;  // prize tier
    std::string lobbyId;     // challenge id
    PlayerProfileData profile;  // the other player
    std::string title;       // game name, also its icon key
    int cost = 0;
    int reward = 0;          // coins
    std::string status;      // a STATUS_MATCH name
    bool host = false;       // the player sent it
    bool played = false;     // the player has played it
    int64_t timestamp = 0;   // Unix milliseconds

    bool operator==(const MatchChallenge&) const = default;
};
