/*
 * Gathers the player's tier, the one after it and the experience figures from the shared data, and
 * turns them into a bar fill between 0 and 1.
 */
#include "client/menu/tier/TierProgress.hpp"

#include <algorithm>

#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/engine/Log.hpp"

TierProgress TierProgress::OfPlayer() {
    TierProgress progress;
    const PlayerDataTier& tier = DataCenter::playerInfo.playerTierData;
    progress.current = DataCenter::tierData.Find(tier.tierId);
    if (!progress.current) engine::Log::Warning("Tier " + tier.tierId + " is not in the tier table");
    progress.nextExp = tier.GetNextTierReqExp();
    if (progress.current && !progress.current->nextTier.empty()) progress.next = DataCenter::tierData.Find(progress.current->nextTier);
    progress.exp = DataCenter::playerInfo.GetStatisticData(CONSTANT_VARIABLE::STAT_TIER_EXP);
    return progress;
}

float TierProgress::Fill() const {
    const int from = current ? current->expRequire : 0;
    // Also catches the top tier's -1; past this line the divisor is above zero.
    if (nextExp <= from) return 1.0f;
    // From 100 to 300 with 150 reached: 50 / 200 = 0.25.
    return std::clamp(static_cast<float>(exp - from) / static_cast<float>(nextExp - from), 0.0f, 1.0f);
}
