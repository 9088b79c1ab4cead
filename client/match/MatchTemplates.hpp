#pragma once
// The in-match templates of the content catalogue, built in code: the
// waiting countdown, the pause panel, the score and combo display, the
// jackpot effect (each portrait and landscape), the combo effect and the
// sword effect of the waiting screen.
#include <string>
#include <vector>

namespace match_keys {
inline constexpr const char* PauseHorizontal = "prfGame_panelPauseHorizontal";
inline constexpr const char* PauseVertical = "prfGame_panelPauseVertical";
inline constexpr const char* JackpotHori = "prfGame_jackpotEffHori";
inline constexpr const char* JackpotVerti = "prfGame_jackpotEffVerti";
inline constexpr const char* ScoreComboHori = "prgGame_scoreComboHori";
inline constexpr const char* ScoreComboVerti = "prgGame_scoreComboVerti";
inline constexpr const char* ComboEffect = "prfGame_comboEffect";
inline constexpr const char* MatchWaitVerti = "prfGame_matchWaitVerti";
inline constexpr const char* MatchWaitHori = "prfGame_matchWaitHori";
inline constexpr const char* SwordClash = "prfGame_swordClash";
} // namespace match_keys

/// Mission goal ids of the score keeper's two triggers.
inline constexpr const char* kScoreGoalId = "score";
inline constexpr const char* kComboGoalId = "combo";

/// Registers every template above in content::TemplateCatalog::Main().
void RegisterMatchTemplates();
/// The keys RegisterMatchTemplates registers, in order.
std::vector<std::string> MatchTemplateKeys();
