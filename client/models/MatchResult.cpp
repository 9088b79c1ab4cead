#include "client/models/MatchResult.hpp"

#include "client/models/DataCenter.hpp"

void GetResultRowIndexes(const std::vector<ResultPlayerData>& rows, std::string_view playerId, int& selfIndex,
                         int& opponentIndex) {
    selfIndex = -1;
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].profile.PlayerId == playerId) {
            selfIndex = static_cast<int>(i);
            break;
        }
    }
    // A row that is not there reads as -1: a result without the player is still
    // pending for him, and a one-row result has no opponent.
    opponentIndex = selfIndex == 0 ? 1 : 0;
    if (static_cast<size_t>(opponentIndex) >= rows.size()) opponentIndex = -1;
}

void MatchResult::GetResultIndex(std::string_view playerId, int& selfIndex, int& opponentIndex) const {
    GetResultRowIndexes(result, playerId, selfIndex, opponentIndex);
}

void MatchResult::GetResultIndex(int& selfIndex, int& opponentIndex) const {
    GetResultIndex(DataCenter::playerInfo.playfabID, selfIndex, opponentIndex);
}
