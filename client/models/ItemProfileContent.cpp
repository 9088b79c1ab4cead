/*
 * Answers for the signed-in player by passing his current experience statistic to the overload
 * that compares it.
 */
#include "client/models/ItemProfileContent.hpp"

#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/DataCenter.hpp"

bool ItemProfileContent::CheckUnlock() const {
    return CheckUnlock(DataCenter::playerInfo.GetStatisticData(CONSTANT_VARIABLE::STAT_TIER_EXP));
}
