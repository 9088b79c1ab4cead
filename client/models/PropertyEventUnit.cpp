/*
 * Converts property types to and from their text names and answers type questions about an event
 * unit. The unit keeps its type as text, so IsPropertyType and ParsePropertyType both rest on the
 * names in ToString.
 */
#include "client/models/PropertyEventUnit.hpp"

#include <fmt/format.h>

#include "platform/engine/Log.hpp"

const char* ToString(PROPERTY_TYPE type) {
    switch (type) {
        case PROPERTY_TYPE::DUEL: return "DUEL";
        case PROPERTY_TYPE::RUMBLE: return "RUMBLE";
        case PROPERTY_TYPE::PRACTICE: return "PRACTICE";
    }
    // Reached only by a value outside the enumerators, such as a cast 3.
    return "";
}

// Reuses ToString, so a new type needs both a case there and an entry in this list.
std::optional<PROPERTY_TYPE> ParsePropertyType(std::string_view text) {
    for (PROPERTY_TYPE type : {PROPERTY_TYPE::DUEL, PROPERTY_TYPE::RUMBLE, PROPERTY_TYPE::PRACTICE})
        if (text == ToString(type)) return type;
    return std::nullopt;
}

void TicketCostData::DebugAll() const {
    engine::Log::Debug("===== TicketCostData =====");
    engine::Log::Debug(fmt::format("TG : {}", TG));
    engine::Log::Debug(fmt::format("TP : {}", TP));
}

// Exact text match: a stored "duel" is not DUEL.
bool PropertyEventUnit::IsPropertyType(PROPERTY_TYPE type) const { return propertyType == ToString(type); }

void PropertyEventUnit::DebugAll() const {
    engine::Log::Debug("===== PropertyEventUnit =====");
    engine::Log::Debug(fmt::format("contentRuleId : {}", contentRuleId));
    engine::Log::Debug(fmt::format("prizePool : {}", prizePool));
    engine::Log::Debug(fmt::format("propertyName : {}", propertyName));
    engine::Log::Debug(fmt::format("propertyId : {}", propertyId));
    engine::Log::Debug(fmt::format("propertyType : {}", propertyType));
    engine::Log::Debug(fmt::format("isActive : {}", isActive));
    engine::Log::Debug(fmt::format("lotteryKey : {}", lotteryKey));
    ticketCost.DebugAll();
}
