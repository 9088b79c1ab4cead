#pragma once
// The wallet: six balances and the recharge state of silver tickets and the
// two ad quotas. Ticket and coin balances have no bounds (a deduction can go
// below zero); the ad quotas are held within [0, their recharge maximum].
#include <optional>

#include "client/models/CHANGE_TYPE.hpp"
#include "client/models/CURRENCY.hpp"
#include "platform/engine/DateTime.hpp"

struct PlayerCurrency {
public:
    int ALRechargeLimit = 0;
    int ABRechargeLimit = 0;
    int TSRechargeLimit = 0;
    std::optional<engine::DateTime> ALNextRecharge;  // none while at the maximum
    std::optional<engine::DateTime> ABNextRecharge;
    std::optional<engine::DateTime> TSNextRecharge;

    /// The balance of TS, TG, TP, MC, AL or AB; 0 for another currency.
    int GetCurrencyValue(CURRENCY currency) const;
    /// Changes TS, TG, TP or MC; other currencies are ignored. A silver-ticket
    /// ADD with `checkQuest` counts toward the newbie quest first.
    void UpdateCurrencyValue(CURRENCY currency, int amount, CHANGE_TYPE changeType, bool checkQuest = true);
    /// Changes AL or AB, held within [0, its recharge maximum].
    void UpdateAdsLimit(CURRENCY currency, int value, CHANGE_TYPE change);
    /// For TS, AL or AB: none when at or above the maximum, else `rechargeTime`.
    void SetRechargeTime(CURRENCY currency, const engine::DateTime& rechargeTime);

    bool operator==(const PlayerCurrency&) const = default;

private:
    int ticketGolden = 0;
    int ticketSilver = 0;
    int ticketPlatinum = 0;
    int adsSlotLimit = 0;
    int adsIslandLimit = 0;
    int zeltoCoin = 0;
};
