/*
 * Reads and changes a player's balances, statistics, read-only records and items in memory;
 * storing the result is left to the caller. Recharge has no running timer: it is worked out from
 * the time since each rule's anchor, so ApplyRecharge has to run before a balance counts as
 * current.
 */
#include "platform/backend/local/LocalPlayerState.hpp"

#include <algorithm>

namespace backend {

int LocalPlayerState::Balance(std::string_view code) const {
    const int* value = virtualCurrency.Find(code);
    return value ? *value : 0;
}

void LocalPlayerState::AddCurrency(const std::string& code, int amount) {
    virtualCurrency.Set(code, Balance(code) + amount);
}

int LocalPlayerState::Statistic(std::string_view name) const {
    for (const auto& s : statistics) if (s.statisticName == name) return s.value;
    return 0;
}

void LocalPlayerState::SetStatistic(const std::string& name, int value) {
    for (auto& s : statistics) {
        if (s.statisticName != name) continue;
        // The version counts changes of value: setting the same number again leaves it alone.
        if (s.value != value) { s.value = value; ++s.version; }
        return;
    }
    statistics.push_back(StatisticValue{name, value, 0});
}

void LocalPlayerState::SetReadOnlyData(const std::string& key, std::string value, engine::DateTime now) {
    readOnlyData.Set(key, UserDataRecord{std::move(value), now, "Private"});
    ++readOnlyDataVersion;
}

ItemInstance* LocalPlayerState::FindInstance(std::string_view itemInstanceId) {
    for (auto& item : inventory) if (item.itemInstanceId == itemInstanceId) return &item;
    return nullptr;
}

void LocalPlayerState::ApplyRecharge(engine::DateTime now) {
    for (auto& [code, rule] : recharge) {
        if (rule.rechargePeriodSeconds <= 0) continue;
        int balance = Balance(code);
        if (balance >= rule.rechargeMax) {
            // Full: the timer only starts once something is spent.
            rule.anchor = now;
            continue;
        }
        const int64_t periodMs = int64_t(rule.rechargePeriodSeconds) * 1000;
        const int64_t elapsed = (now - rule.anchor).TotalMillisecondsInt();
        // Also taken when `now` lies before the anchor, so a clock set back removes nothing.
        if (elapsed < periodMs) continue;
        const int64_t units = elapsed / periodMs;
        const int64_t room = rule.rechargeMax - balance;
        // Capped while still 64-bit, so a long absence cannot push the balance past the maximum.
        if (units >= room) {
            virtualCurrency.Set(code, rule.rechargeMax);
            rule.anchor = now;
        } else {
            virtualCurrency.Set(code, balance + int(units));
            // Advances by whole units only, so a period already begun still counts: with a 60 s
            // period and 150 s elapsed, 2 units are added and the anchor moves 120 s, leaving 30 s
            // towards the next.
            rule.anchor = rule.anchor.AddMilliseconds(double(units * periodMs));
        }
    }
}

} // namespace backend
