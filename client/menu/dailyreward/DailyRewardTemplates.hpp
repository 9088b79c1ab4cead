#pragma once
// The daily-reward panel, built in code: the calendar rows and day cells, the
// countdown, the claim, the ad-bonus buttons and the reward pop-up.
namespace content {
class TemplateCatalog;
}

namespace dailyreward_keys {
inline constexpr const char* Panel = "prfMenDailyReward_dailyReward";
}

void RegisterDailyRewardTemplates(content::TemplateCatalog& catalog);
