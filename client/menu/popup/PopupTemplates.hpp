#pragma once
// The menu's pop-up templates: the announcement board
// "prfMenGlob_announcement" and the tournament rules of the demo tiers with
// their detail pop-up.
namespace content {
class TemplateCatalog;
}

inline constexpr const char* kAnnouncementKey = "prfMenGlob_announcement";
/// The rules template the demo title's tiers name in "contentRuleId".
inline constexpr const char* kDemoTournamentRulesKey = "rule_1";

void RegisterPopupTemplates(content::TemplateCatalog& catalog);
