#pragma once
// One event of the schedule: its game, prize-tier set and leaderboard.
#include <string>

struct EventStructureUnit {
    std::string eventID;
    std::string eventPropertyRefId;
    std::string gameID;
    std::string leaderboardID;
    bool isEkslusifContent = false;

    /// Writes the members to the debug log, one line each.
    void DebugAll() const;
    bool operator==(const EventStructureUnit&) const = default;
};
