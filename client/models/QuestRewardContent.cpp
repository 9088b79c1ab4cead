/*
 * Walks the bundle and routes each entry by its reward type to an item counter or the wallet.
 */
#include "client/models/QuestRewardContent.hpp"

#include "client/models/CHANGE_TYPE.hpp"
#include "client/models/CURRENCY.hpp"
#include "client/models/DataCenter.hpp"

void QuestRewardContent::UpdateRewardValue() const {
    // A reference, so the changes land in the shared player record itself, although this method is
    // const.
    PlayerInfo& player = DataCenter::playerInfo;
    for (const RewardContent& reward : rewardContent) {
        if (reward.rewardType == REWARD_TYPE::ITEM) {
            player.UpdateItemRemainingUse(reward.itemID, reward.itemAmount, CHANGE_TYPE::ADD);
        } else {
            player.playerCurrency.UpdateCurrencyValue(ParseCurrencyOrSilver(reward.itemID), reward.itemAmount,
                                                      CHANGE_TYPE::ADD, true);
        }
    }
}
