/*
 * Follows the references between title-data records: the schedule yields an event, whose
 * "eventPropertyRefId" names the record with its tiers and whose "gameID" names the record of its
 * game. A lookup parses the stored text anew and returns a copy, so the result outlives the parsed
 * record. An absent key, malformed text or an unexpected shape ends it with no value, or with an
 * empty name.
 */
#include "platform/backend/local/LocalEventLookup.hpp"

#include "platform/backend/local/CloudReply.hpp"

namespace backend {

std::optional<Json> TitleJson(const LocalBackendContent& content, const std::string& key) {
    const std::string* text = content.titleData.Find(key);
    if (!text) return std::nullopt;
    Json parsed = jsonrecord::ParseJson(*text);
    // Malformed text arrives as a discarded value; callers test only the optional and the shape.
    if (parsed.is_discarded()) return std::nullopt;
    return parsed;
}

std::optional<Json> FindEvent(const LocalBackendContent& content, const std::string& eventId) {
    auto schedule = TitleJson(content, "eventScheduleContent");
    if (!schedule || !schedule->is_object()) return std::nullopt;
    auto list = schedule->find("allEventList");
    if (list == schedule->end() || !list->is_array()) return std::nullopt;
    for (const Json& event : *list) {
        // One malformed entry must not hide the events after it.
        if (!event.is_object()) continue;
        if (Text(event, "eventID") == eventId || Text(event, "eventId") == eventId) return event;
    }
    return std::nullopt;
}

std::optional<Json> FindTier(const LocalBackendContent& content, const Json& event, const std::string& propertyId) {
    auto tiers = TitleJson(content, Text(event, "eventPropertyRefId"));
    if (!tiers || !tiers->is_object()) return std::nullopt;
    auto list = tiers->find("propertyData");
    if (list == tiers->end() || !list->is_array()) return std::nullopt;
    for (const Json& tier : *list)
        if (tier.is_object() && Text(tier, "propertyId") == propertyId) return tier;
    return std::nullopt;
}

std::string GameName(const LocalBackendContent& content, const Json& event) {
    auto game = TitleJson(content, Text(event, "gameID"));
    return game && game->is_object() ? Text(*game, "gameName") : std::string();
}

} // namespace backend
