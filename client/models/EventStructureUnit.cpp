/*
 * Logs one event's members under a banner line; EventPropertyOnScore::DebugAll calls it for the
 * first part of its own dump.
 */
#include "client/models/EventStructureUnit.hpp"

#include <fmt/format.h>

#include "platform/engine/Log.hpp"

void EventStructureUnit::DebugAll() const {
    engine::Log::Debug("===== EventStructureUnit =====");
    engine::Log::Debug(fmt::format("eventID : {}", eventID));
    engine::Log::Debug(fmt::format("eventPropertyRefId : {}", eventPropertyRefId));
    engine::Log::Debug(fmt::format("gameID : {}", gameID));
    engine::Log::Debug(fmt::format("leaderboardID : {}", leaderboardID));
    engine::Log::Debug(fmt::format("isEkslusifContent : {}", isEkslusifContent));
}
