#pragma once
// The ticket kind and amount paid for the match being played.
#include "client/models/CURRENCY.hpp"

struct TicketCostUsed {
    CURRENCY currencyType = CURRENCY::TS;
    int currencyCost = 0;

    void SetCost(CURRENCY type, int cost) {
        currencyType = type;
        currencyCost = cost;
    }
    void DebugAll() const;
    bool operator==(const TicketCostUsed&) const = default;
};
