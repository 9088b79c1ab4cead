/*
 * Compares the id with the stored ones exactly, one by one.
 */
#include "client/models/PlayerRewardedCampaign.hpp"

#include <algorithm>

bool PlayerRewardedCampaign::IsContainCampaignId(std::string_view id) const {
    return std::find(listCampaignId.begin(), listCampaignId.end(), id) != listCampaignId.end();
}
