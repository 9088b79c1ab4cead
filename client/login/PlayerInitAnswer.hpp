#pragma once
// The answer of "NewPlayerInitialization" and "RebalancePlayerData": the
// player's tier, shop record, three ticket balances and lottery keys. Read
// checks every member before anything is applied, so a short or ill-typed
// answer changes nothing.
#include <optional>
#include <string>

#include "client/models/PlayerDataShop.hpp"
#include "client/models/PlayerDataTier.hpp"
#include "platform/engine/Json.hpp"

struct PlayerInitAnswer {
    PlayerDataTier playerDataTier;
    PlayerDataShop userShop;
    int TS = 0;
    int TG = 0;
    int TP = 0;
    int lotteryKey = 0;

    /// None, with `why` naming the missing or ill-typed member.
    static std::optional<PlayerInitAnswer> Read(const Json& detail, std::string& why);
    /// Tier, shop record, the balances TS, TG, TP (set, in that order) and "lotteryKey" (set).
    void Apply() const;
};
