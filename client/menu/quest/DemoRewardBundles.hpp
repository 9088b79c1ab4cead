#pragma once
// The demo title's reward bundles (content assets by key) of the newbie
// quests, the tier cards, the sponsor campaign, the referral page and the
// surveys. The local backend grants the same rewards from the "miscItem"
// items of those keys; a test keeps the two alike.
#include <string>
#include <vector>

#include "client/models/QuestRewardContent.hpp"

namespace content {
class ContentCatalog;
}

/// Key and bundle of each demo reward bundle.
const std::vector<std::pair<std::string, QuestRewardContent>>& DemoRewardBundles();
void RegisterDemoRewardBundles(content::ContentCatalog& catalog);
