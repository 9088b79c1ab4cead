#pragma once
// The practice and mission result screens of the content catalogue, built in
// code, each portrait and landscape, with the mission task lists they load.
#include <string>
#include <vector>

namespace match_keys {
inline constexpr const char* MatchResPracticeVerti = "prfGame_matchResPracticeVerti";
inline constexpr const char* MatchResPracticeHori = "prfGame_matchResPracticeHori";
inline constexpr const char* MatchResGameTaskVerti = "prfGame_matchResGameTaskVerti";
inline constexpr const char* MatchResGameTaskHori = "prfGame_matchResGameTaskHori";
} // namespace match_keys

/// Registers the four screens and the task lists in content::TemplateCatalog::Main().
void RegisterPracticeMissionResultTemplates();
/// The screen keys RegisterPracticeMissionResultTemplates registers.
std::vector<std::string> PracticeMissionResultTemplateKeys();
