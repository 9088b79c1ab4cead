/*
 * Works out the next tier's experience requirement and whether the signed-in player meets it.
 */
#include "client/models/PlayerDataTier.hpp"

#include <fmt/format.h>

#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/engine/Log.hpp"

int PlayerDataTier::GetNextTierReqExp() const {
    // Two lookups are needed: the current tier names its successor, and the successor's own row
    // holds the requirement.
    const TierDataUnit* tier = DataCenter::tierData.Find(tierId);
    if (!tier) {
        engine::Log::Warning(fmt::format("Tier \"{}\" is not in the tier table", tierId));
        return -1;
    }
    if (tier->nextTier.empty()) return -1;
    const TierDataUnit* next = DataCenter::tierData.Find(tier->nextTier);
    if (!next) {
        engine::Log::Warning(fmt::format("Next tier \"{}\" is not in the tier table", tier->nextTier));
        return -1;
    }
    return next->expRequire;
}

bool PlayerDataTier::IsUpgradeableTier() const {
    const PlayerDataTier& own = DataCenter::playerInfo.playerTierData;
    const int require = own.GetNextTierReqExp();
    // The test for a positive requirement keeps out the -1 result, which any experience of 0 or
    // more would otherwise satisfy.
    return require > 0 && DataCenter::playerInfo.GetStatisticData(CONSTANT_VARIABLE::STAT_TIER_EXP) >= require;
}
