#pragma once
// The way from the player's tier to the next, as the pop-up and the page show it.
#include <optional>

#include "client/models/TierDataUnit.hpp"

struct TierProgress {
    const TierDataUnit* current = nullptr;  ///< none for a tier missing from the table (logged)
    const TierDataUnit* next = nullptr;     ///< none at the top
    int nextExp = -1;                       ///< the next tier's requirement; -1 at the top
    int exp = 0;                            ///< "tierExp"

    /// The signed-in player's.
    static TierProgress OfPlayer();
    /// Share of the way from the current tier's requirement to the next one's;
    /// a next tier needing no more than the current one is a full bar.
    float Fill() const;
};
