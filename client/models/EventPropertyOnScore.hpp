#pragma once
// The match hand-over record: what the menu chose, carried into the game
// scene and its result screen.
#include <string>

#include "client/models/EventStructureUnit.hpp"
#include "client/models/MODE_EVENT.hpp"
#include "client/models/PropertyEventUnit.hpp"
#include "client/models/TicketCostUsed.hpp"

struct EventPropertyOnScore {
    EventStructureUnit eventStructure;
    PropertyEventUnit eventProperty;
    TicketCostUsed ticketCostUsed;
    std::string opponentId;
    bool isPortrait = false;  // picks the portrait or landscape in-match templates
    std::string gameName;
    std::string tokenPlayEvent;  // empty for practice and missions
    MODE_EVENT modeEvent = MODE_EVENT::matchmaking;

    /// Writes every member to the debug log under a banner line.
    void DebugAll() const;
};
