/*
 * Groups a player's profile with the match history entries that came with it.
 */
#pragma once
// The "detail" of "GetMatchHistory".
#include <vector>

#include "client/models/MatchhistoryDetail.hpp"
#include "client/models/PlayerProfileData.hpp"

struct MatchHistory {
    PlayerProfileData profile;
    std::vector<MatchhistoryDetail> histories;
};
