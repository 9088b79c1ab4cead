/*
 * Reads and changes the wallet by currency code, with tickets and coins on one path and the two ad
 * quotas on another. Both paths compute through Apply, but the ad path also clamps to the recharge
 * limit. Those limits must be filled in before an ad update, because a limit of 0 forces the quota
 * to 0. SetRechargeTime judges the stored balance, so it belongs after the balance change.
 */
#include "client/models/PlayerCurrency.hpp"

#include "client/models/CurrencyNotificationHook.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/engine/Mathf.hpp"

namespace {

// SET stores, ADD adds, DEC subtracts; any other change type keeps the value.
int Apply(int current, int amount, CHANGE_TYPE changeType) {
    switch (changeType) {
    case CHANGE_TYPE::SET: return amount;
    case CHANGE_TYPE::ADD: return current + amount;
    case CHANGE_TYPE::DEC: return current - amount;
    }
    return current;
}

} // namespace

int PlayerCurrency::GetCurrencyValue(CURRENCY currency) const {
    switch (currency) {
    case CURRENCY::TS: return ticketSilver;
    case CURRENCY::TG: return ticketGolden;
    case CURRENCY::TP: return ticketPlatinum;
    case CURRENCY::MC: return zeltoCoin;
    case CURRENCY::AL: return adsSlotLimit;
    case CURRENCY::AB: return adsIslandLimit;
    default: return 0;
    }
}

void PlayerCurrency::UpdateCurrencyValue(CURRENCY currency, int amount, CHANGE_TYPE changeType, bool checkQuest) {
    switch (currency) {
    case CURRENCY::TS:
        // Storing a balance with SET is not collecting, so just an ADD reaches the quest, and
        // `checkQuest` lets a caller add silver tickets without quest progress.
        if (changeType == CHANGE_TYPE::ADD && checkQuest)
            DataCenter::playerInfo.newbieQuest.CheckQuestProgress(ToString(CURRENCY::TS), amount, QUEST_TYPE::COLLECT);
        ticketSilver = Apply(ticketSilver, amount, changeType);
        // Comes after the store, so a listener that reads the wallet finds the new balance.
        CurrencyNotificationHook::NotifyTicket();
        break;
    case CURRENCY::TG: ticketGolden = Apply(ticketGolden, amount, changeType); break;
    case CURRENCY::TP: ticketPlatinum = Apply(ticketPlatinum, amount, changeType); break;
    case CURRENCY::MC: zeltoCoin = Apply(zeltoCoin, amount, changeType); break;
    default: break;  // ad quotas change only through UpdateAdsLimit
    }
}

void PlayerCurrency::UpdateAdsLimit(CURRENCY currency, int value, CHANGE_TYPE change) {
    if (currency == CURRENCY::AB) {
        // The sum is formed first and then clamped: with a limit of 5, a quota of 4 plus 3 gives 7
        // and is held at 5.
        adsIslandLimit = engine::Mathf::Clamp(Apply(adsIslandLimit, value, change), 0, ABRechargeLimit);
    } else if (currency == CURRENCY::AL) {
        adsSlotLimit = engine::Mathf::Clamp(Apply(adsSlotLimit, value, change), 0, ALRechargeLimit);
        CurrencyNotificationHook::NotifyAdsSlot();
    }
}

void PlayerCurrency::SetRechargeTime(CURRENCY currency, const engine::DateTime& rechargeTime) {
    auto set = [&](std::optional<engine::DateTime>& next, int balance, int limit) {
        // With a limit of 5, a balance of 5 clears the time and a balance of 4 stores it.
        if (balance >= limit) next.reset();
        else next = rechargeTime;
    };
    switch (currency) {
    case CURRENCY::TS: set(TSNextRecharge, ticketSilver, TSRechargeLimit); break;
    case CURRENCY::AL: set(ALNextRecharge, adsSlotLimit, ALRechargeLimit); break;
    case CURRENCY::AB: set(ABNextRecharge, adsIslandLimit, ABRechargeLimit); break;
    default: break;
    }
}
