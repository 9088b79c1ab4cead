#pragma once
// The competitive result screens of the content catalogue, built in code:
// duel and rumble, each portrait and landscape. The sword effect they show
// during the countdown is the match templates' match_keys::SwordClash.
#include <string>
#include <vector>

namespace match_keys {
inline constexpr const char* MatchResDuelVerti = "prfGame_matchResDuelVerti";
inline constexpr const char* MatchResDuelHori = "prfGame_matchResDuelHori";
inline constexpr const char* MatchResRumbleVerti = "prfGame_matchResRumbleVerti";
inline constexpr const char* MatchResRumbleHori = "prfGame_matchResRumbleHori";
} // namespace match_keys

/// Registers the four screens in content::TemplateCatalog::Main().
void RegisterMatchResultTemplates();
/// The keys RegisterMatchResultTemplates registers.
std::vector<std::string> MatchResultTemplateKeys();
