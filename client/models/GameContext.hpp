#pragma once
// The context a challenge sends with its gameplay-token request.
#include <string>

struct GameContext {
    std::string eventId;
    std::string lobbyId;

    bool operator==(const GameContext&) const = default;
};
