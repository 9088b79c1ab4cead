#pragma once
// Title data "rewardedCampaign".
#include <string>
#include <string_view>
#include <vector>

struct RewardedCampaignBase {
    std::string campaignId;
    std::string rewardId;
    std::string urlLink;
    std::string token;
};

struct RewardedCampaignData {
    std::vector<RewardedCampaignBase> rewardedCampaign;

    /// The first campaign with that id; null when none.
    const RewardedCampaignBase* FindCampaign(std::string_view campaignId) const;
};
