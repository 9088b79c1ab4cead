#pragma once
// Reading the title's events as server code needs them: a title-data record
// as JSON, an event of the schedule and one of its prize tiers.
#include <optional>
#include <string>

#include "platform/backend/local/LocalBackendContent.hpp"
#include "platform/engine/JsonRecord.hpp"

namespace backend {

/// The title-data record `key` parsed; none when absent or not JSON.
std::optional<Json> TitleJson(const LocalBackendContent& content, const std::string& key);
/// The event of the schedule; its id is written "eventID" or "eventId".
std::optional<Json> FindEvent(const LocalBackendContent& content, const std::string& eventId);
/// The tier `propertyId` of the event's prize tiers.
std::optional<Json> FindTier(const LocalBackendContent& content, const Json& event, const std::string& propertyId);

/// The "gameName" of the event's game; empty when the game has none.
std::string GameName(const LocalBackendContent& content, const Json& event);

} // namespace backend
