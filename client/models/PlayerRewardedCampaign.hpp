#pragma once
// The rewarded campaigns the player has done (read-only data "rewardedCampaign").
#include <string>
#include <string_view>
#include <vector>

class PlayerRewardedCampaign {
public:
    std::vector<std::string> listCampaignId;

    bool IsContainCampaignId(std::string_view id) const;

    bool operator==(const PlayerRewardedCampaign&) const = default;
};
