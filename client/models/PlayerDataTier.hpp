#pragma once
// The player's tier (read-only data "playerDataTier", and the upgrade answer).
#include <string>

struct PlayerDataTier {
    std::string tierId;

    /// The next tier's "tierExp" requirement; -1 at the top or for an unknown tier.
    int GetNextTierReqExp() const;
    /// The signed-in player has the experience for the next tier.
    bool IsUpgradeableTier() const;

    bool operator==(const PlayerDataTier&) const = default;
};
