/*
 * Scans the prize groups in stored order, so where ranges overlap the earlier group wins.
 */
#include "client/models/LeaderboardPrizeContent.hpp"

std::optional<content::SpriteRef> LeaderboardPrizeContent::GetSpriteBasedRank(int rank) const {
    for (const PrizeGroup& group : prizeGroups)
        if (group.minRank <= rank && rank <= group.maxRank) return group.prizeImage;
    return std::nullopt;
}
