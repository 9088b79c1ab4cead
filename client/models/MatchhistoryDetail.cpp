/*
 * Finds the own and opponent rows among a match's members, orders the members by rank and logs
 * them. The indexes are positions in members, so look them up again after SortMemberByRank has
 * reordered the list.
 */
#include "client/models/MatchhistoryDetail.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "client/models/DataCenter.hpp"
#include "client/models/MatchResult.hpp"
#include "platform/engine/Log.hpp"

void MatchhistoryDetail::GetResultIndexDuel(std::string_view playerId, int& selfIndex, int& opponentIndex) const {
    GetResultRowIndexes(members, playerId, selfIndex, opponentIndex);
}

void MatchhistoryDetail::GetResultIndexDuel(int& selfIndex, int& opponentIndex) const {
    GetResultIndexDuel(DataCenter::playerInfo.playfabID, selfIndex, opponentIndex);
}

void MatchhistoryDetail::SortMemberByRank() {
    // The stable sort leaves players of equal rank in the order they already had.
    std::stable_sort(members.begin(), members.end(),
                     [](const ResultPlayerData& a, const ResultPlayerData& b) { return a.rank < b.rank; });
}

void MatchhistoryDetail::DebugAllMember() const {
    for (const ResultPlayerData& m : members)
        engine::Log::Debug(fmt::format("{} rank {} score {}", m.profile.DisplayName, m.rank, m.score));
}
