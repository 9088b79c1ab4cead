/*
 * Builds the card's reward cells from its own content at start.
 */
#include "client/menu/tier/TierContentDisplayer.hpp"

#include "client/menu/quest/QuestRewardCells.hpp"

void TierContentDisplayer::Start() { quest::AddRewardCells(rewardParent.Get(), rewardCellTemplate, rewardContent); }
