/*
 * Converts match modes to names and back through one table indexed by the enum value, so the order
 * of the names and the count of 5 must both follow the enum.
 */
#include "client/models/MODE_EVENT.hpp"

namespace {
constexpr const char* kNames[] = {"matchmaking", "challenge", "leaderboard", "practice", "gameTask"};
}

const char* ToString(MODE_EVENT mode) {
    const int index = static_cast<int>(mode);
    return index >= 0 && index < 5 ? kNames[index] : "";
}

std::optional<MODE_EVENT> ParseModeEvent(std::string_view name) {
    for (int i = 0; i < 5; ++i)
        if (name == kNames[i]) return static_cast<MODE_EVENT>(i);
    return std::nullopt;
}
