#pragma once
// One prize tier of an event with its ticket prices.
#include <optional>
#include <string>
#include <string_view>

enum class PROPERTY_TYPE { DUEL = 0, RUMBLE = 1, PRACTICE = 2 };

/// "DUEL", "RUMBLE" or "PRACTICE".
const char* ToString(PROPERTY_TYPE type);
/// None for a text that names no property type (exact, case-sensitive).
std::optional<PROPERTY_TYPE> ParsePropertyType(std::string_view text);

struct TicketCostData {
    int TG = 0;
    int TP = 0;

    void DebugAll() const;
    bool operator==(const TicketCostData&) const = default;
};

struct PropertyEventUnit {
    std::string contentRuleId;
    int prizePool = 0;
    std::string propertyName;
    std::string propertyId;
    std::string propertyType;
    bool isActive = false;
    int lotteryKey = 0;
    TicketCostData ticketCost;

    /// True when `propertyType` is the name of `type`.
    bool IsPropertyType(PROPERTY_TYPE type) const;
    void DebugAll() const;
    bool operator==(const PropertyEventUnit&) const = default;
};
