#pragma once
// The kind of match being played; sent to the backend and analytics by name.
#include <optional>
#include <string_view>

enum class MODE_EVENT { matchmaking = 0, challenge = 1, leaderboard = 2, practice = 3, gameTask = 4 };

/// "matchmaking", "challenge", "leaderboard", "practice" or "gameTask"; "" for another value.
const char* ToString(MODE_EVENT mode);
std::optional<MODE_EVENT> ParseModeEvent(std::string_view name);
