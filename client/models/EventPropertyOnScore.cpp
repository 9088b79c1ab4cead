/*
 * Dumps the match hand-over record to the debug log, one value per line.
 * EventPropertyOnScore::DebugAll first lets each nested record write its own lines and then adds
 * its own members, so the log follows the order of the calls.
 */
#include "client/models/EventPropertyOnScore.hpp"

#include <fmt/format.h>

#include "platform/engine/Log.hpp"

void TicketCostUsed::DebugAll() const {
    engine::Log::Debug("===== TicketCostUsed =====");
    engine::Log::Debug(fmt::format("currencyType : {}", ToString(currencyType)));
    engine::Log::Debug(fmt::format("currencyCost : {}", currencyCost));
}

void EventPropertyOnScore::DebugAll() const {
    engine::Log::Debug("===== EventPropertyOnScore =====");
    eventStructure.DebugAll();
    eventProperty.DebugAll();
    ticketCostUsed.DebugAll();
    engine::Log::Debug(fmt::format("opponentId : {}", opponentId));
    engine::Log::Debug(fmt::format("isPortrait : {}", isPortrait));
    engine::Log::Debug(fmt::format("gameName : {}", gameName));
    // The gameplay token grants a match: log only whether one is held.
    engine::Log::Debug(fmt::format("tokenPlayEvent : {}", tokenPlayEvent.empty() ? "(none)" : "(set)"));
    // The mode is logged as the text ToString gives, not as a number.
    engine::Log::Debug(fmt::format("modeEvent : {}", ToString(modeEvent)));
}
