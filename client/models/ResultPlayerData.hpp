#pragma once
// One participant's row of a match outcome.
#include <optional>
#include <string>
#include <string_view>

#include "client/models/PlayerProfileData.hpp"

enum class STATUS_MATCH { pending = 0, win = 1, lose = 2, draw = 3, ready = 4, waiting = 5 };

const char* ToString(STATUS_MATCH status);
/// None for a text that names no status (such as "default").
std::optional<STATUS_MATCH> ParseStatusMatch(std::string_view text);

struct ResultPlayerData {
    PlayerProfileData profile;
    int rank = 0;
    int reward = 0;
    int score = 0;
    int mmr = 0;
    int streak = 0;
    std::string status;

    bool operator==(const ResultPlayerData&) const = default;
};
