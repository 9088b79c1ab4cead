#pragma once
// One entry of the match history.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "client/models/ResultPlayerData.hpp"

struct MatchhistoryDetail {
    std::string title;
    std::string mode;  // "one-vs-one" or "one-vs-many"
    int rewardPools = 0;
    int participant = 0;
    int capacity = 0;
    std::string status;  // a STATUS_MATCH name or "default"
    int score = 0;
    int64_t timestamp = 0;  // Unix milliseconds
    int rank = 0;
    int reward = 0;
    std::vector<ResultPlayerData> members;

    /// As MatchResult::GetResultIndex, over members.
    void GetResultIndexDuel(int& selfIndex, int& opponentIndex) const;
    void GetResultIndexDuel(std::string_view playerId, int& selfIndex, int& opponentIndex) const;
    /// Sorts members by rank, lowest first.
    void SortMemberByRank();
    void DebugAllMember() const;
};
