#pragma once
// Prize pictures of a leaderboard by rank range: a content asset.
#include <optional>
#include <vector>

#include "platform/content/SpriteRef.hpp"

struct PrizeGroup {
    int minRank = 0;
    int maxRank = 0;
    content::SpriteRef prizeImage;
};

class LeaderboardPrizeContent {
public:
    int maxRankCount = 0;
    content::SpriteRef buttonIcon;
    std::vector<PrizeGroup> prizeGroups;

    /// The picture of the first group with minRank <= rank <= maxRank; none
    /// when no group holds the rank.
    std::optional<content::SpriteRef> GetSpriteBasedRank(int rank) const;
};
