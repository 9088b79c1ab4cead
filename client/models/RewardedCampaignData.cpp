/*
 * Searches in list order; the pointer goes stale when the list is changed.
 */
#include "client/models/RewardedCampaignData.hpp"

const RewardedCampaignBase* RewardedCampaignData::FindCampaign(std::string_view campaignId) const {
    for (const RewardedCampaignBase& c : rewardedCampaign)
        if (c.campaignId == campaignId) return &c;
    return nullptr;
}
