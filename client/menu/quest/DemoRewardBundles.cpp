/*
 * Holds a fixed table of reward bundles and registers each one in the content catalogue under its
 * key. Two small helpers build the entries, differing only in the reward type they set.
 */
#include "client/menu/quest/DemoRewardBundles.hpp"

#include "platform/content/ContentCatalog.hpp"

namespace {

// The code goes into itemID, the same field that Item fills with an item id, so rewardType is what
// tells the two apart.
RewardContent Currency(const char* code, int amount, const char* icon) {
    return RewardContent{.itemAmount = amount, .itemID = code, .rewardType = REWARD_TYPE::CURRENCY, .itemIcon = {icon}};
}

RewardContent Item(const char* itemId, int amount, const char* icon) {
    return RewardContent{.itemAmount = amount, .itemID = itemId, .rewardType = REWARD_TYPE::ITEM, .itemIcon = {icon}};
}

} // namespace

const std::vector<std::pair<std::string, QuestRewardContent>>& DemoRewardBundles() {
    // Built once on the first call and kept until the program ends, so the returned reference
    // stays valid. A bundle may mix types: questReward_2 holds one TG currency and one cashback_5
    // item.
    static const std::vector<std::pair<std::string, QuestRewardContent>> bundles{
        {"questReward_1", {{Currency("TS", 3, "icon_ticketSilver")}}},
        {"questReward_2", {{Currency("TG", 1, "icon_ticketGolden"), Item("cashback_5", 1, "icon_cashback")}}},
        {"r_tier2", {{Currency("TG", 2, "icon_ticketGolden"), Currency("MC", 50, "icon_zeltoCoin")}}},
        {"campaignReward_kopi", {{Currency("MC", 20, "icon_zeltoCoin")}}},
        {"referal_welcome", {{Currency("TS", 5, "icon_ticketSilver"), Currency("MC", 10, "icon_zeltoCoin")}}},
        {"referal_reward_1", {{Currency("TG", 1, "icon_ticketGolden")}}},
        {"referal_reward_3", {{Currency("TG", 2, "icon_ticketGolden"), Currency("MC", 30, "icon_zeltoCoin")}}},
        {"referal_reward_6", {{Currency("TP", 1, "icon_ticketPlatinum")}}},
        {"surveyReward_kebiasaan", {{Currency("TS", 3, "icon_ticketSilver"), Currency("MC", 15, "icon_zeltoCoin")}}},
        {"surveyReward_profil", {{Currency("TG", 1, "icon_ticketGolden")}}},
    };
    return bundles;
}

void RegisterDemoRewardBundles(content::ContentCatalog& catalog) {
    // Registers in table order, using the same table that callers of DemoRewardBundles read.
    for (const auto& [key, bundle] : DemoRewardBundles()) catalog.RegisterDataAsset(key, bundle);
}
