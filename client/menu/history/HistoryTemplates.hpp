#pragma once
// The RESULT tab's templates, built in code: the tab with the match history,
// its duel and rumble rows, the rumble detail, the coin reward pop-up of the
// balance check, the leaderboard widget and the demo games' history artwork.
namespace content {
class ContentCatalog;
class TemplateCatalog;
} // namespace content

namespace history_keys {
inline constexpr const char* ResultTab = "prfMenRst_contentResult";
inline constexpr const char* RewardMC = "prfMenRst_rewardMC";
inline constexpr const char* Leaderboard = "prfMenRst_leaderboard";
} // namespace history_keys

void RegisterHistoryTemplates(content::TemplateCatalog& templates, content::ContentCatalog& assets);
