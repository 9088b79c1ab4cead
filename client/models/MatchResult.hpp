#pragma once
// The outcome of a registered match, from the realtime database.
#include <string>
#include <string_view>
#include <vector>

#include "client/models/ResultPlayerData.hpp"

struct MatchResult {
    std::vector<ResultPlayerData> result;
    int capacity = 0;
    bool match = false;  // false while the outcome is pending
    int participant = 0;
    std::string token;

    /// selfIndex: the first row of the signed-in player, -1 when none is his
    /// (the outcome is pending for him). opponentIndex: 1 when selfIndex is 0,
    /// else 0; -1 when that row is not there.
    void GetResultIndex(int& selfIndex, int& opponentIndex) const;
    /// The same for an explicit account id.
    void GetResultIndex(std::string_view playerId, int& selfIndex, int& opponentIndex) const;
};

/// The own and opponent row indexes of `rows` for `playerId`, -1 where a row
/// is not there.
void GetResultRowIndexes(const std::vector<ResultPlayerData>& rows, std::string_view playerId,
                         int& selfIndex, int& opponentIndex);
