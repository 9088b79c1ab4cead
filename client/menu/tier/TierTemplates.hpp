#pragma once
// The tier templates, built in code: the pop-up (standing alone over the menu
// until the profile canvas hosts it), the tier page with one card per tier,
// the upgrade screen and the reward pop-up.
namespace content {
class TemplateCatalog;
}

namespace tier_keys {
inline constexpr const char* Popup = "prfMenTier_tierProfile";
inline constexpr const char* Page = "prfMenTier_tierPage";
inline constexpr const char* Upgrade = "prfMenTier_tierUpgrade";
inline constexpr const char* Reward = "prfMenTier_tierReward";
} // namespace tier_keys

void RegisterTierTemplates(content::TemplateCatalog& catalog);
