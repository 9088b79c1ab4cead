/*
 * Refills silver tickets over time and shows the wait for the next one. CheckRechargeTimer settles
 * what is due against the server time, then starts EnumTimer, which credits one ticket whenever
 * the wait runs out. Both work on the shared wallet and its TSNextRecharge, and _activeTimer keeps
 * a second countdown from starting.
 */
#include "client/slotmachine/SlotMachineRechargeTimer.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "client/behaviour/CurrencyUIDisplayer.hpp"
#include "client/models/DataCenter.hpp"
#include "client/slotmachine/SlotRecharge.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Text.hpp"

namespace {
constexpr float kTickSeconds = 1.1f;
} // namespace

void SlotMachineRechargeTimer::Start() { CheckRechargeTimer(); }

void SlotMachineRechargeTimer::StopTimer() {
    if (_timer) StopCoroutine(_timer);
    _timer = {};
    // Without this reset the next check would return early and no countdown would start after
    // tickets are spent.
    _activeTimer = false;
}

void SlotMachineRechargeTimer::RefreshSilver() {
    if (CurrencyUIDisplayer* counter = silverTicketText.Get()) counter->UpdateCurrencyInfo();
}

void SlotMachineRechargeTimer::CheckRechargeTimer() {
    PlayerCurrency& wallet = DataCenter::playerInfo.playerCurrency;
    const int step = DataCenter::slotMachineData.TSRechargeSecond;
    const auto clearText = [this] {
        if (ui::Text* text = txtRechargeTimer.Get()) text->SetText("");
    };
    // Tested before _activeTimer, so a prize that fills the wallet also ends a running countdown.
    if (wallet.GetCurrencyValue(CURRENCY::TS) >= wallet.TSRechargeLimit) {
        wallet.TSNextRecharge.reset();
        clearText();
        StopTimer();
        return;
    }
    if (step <= 0) {
        // A refill of no length would refill without end: none is counted.
        engine::Log::Warning("SlotMachineRechargeTimer: TSRechargeSecond is not positive, no refill");
        clearText();
        return;
    }
    // A stored point is kept, so reopening the scene does not restart the wait.
    if (!wallet.TSNextRecharge) wallet.TSNextRecharge = DataCenter::serverTime.AddSeconds(step);
    if (_activeTimer) return;
    _rechargeTimeLeft = *wallet.TSNextRecharge - DataCenter::serverTime;
    if (_rechargeTimeLeft < engine::TimeSpan::Zero()) {
        const int room = std::max(0, wallet.TSRechargeLimit - wallet.GetCurrencyValue(CURRENCY::TS));
        // Credits no more than fits: with a limit of 10, 7 tickets held and 5 points passed, 3 are
        // added.
        const int passed = std::clamp(RefillPointsPassed(*wallet.TSNextRecharge, DataCenter::serverTime, step), 0, room);
        wallet.UpdateCurrencyValue(CURRENCY::TS, passed, CHANGE_TYPE::ADD, false);
        // Moves the point by the credited steps only. With a step of 600 s, a point 1300 s ago and
        // 3 credited, the next one lies 500 s ahead.
        wallet.TSNextRecharge = wallet.TSNextRecharge->AddSeconds(double(passed) * step);
        _rechargeTimeLeft = *wallet.TSNextRecharge - DataCenter::serverTime;
        RefreshSilver();
    }
    if (wallet.GetCurrencyValue(CURRENCY::TS) >= wallet.TSRechargeLimit) {
        wallet.TSNextRecharge.reset();
        _rechargeTimeLeft = engine::TimeSpan::Zero();
        clearText();
        return;
    }
    _timer = StartCoroutine(EnumTimer());
}

engine::Routine SlotMachineRechargeTimer::EnumTimer() {
    _activeTimer = true;
    PlayerCurrency& wallet = DataCenter::playerInfo.playerCurrency;
    const int step = DataCenter::slotMachineData.TSRechargeSecond;
    while (true) {
        _rechargeTimeLeft = _rechargeTimeLeft - engine::TimeSpan::FromSeconds(1);
        if (_rechargeTimeLeft <= engine::TimeSpan::Zero()) {
            wallet.UpdateCurrencyValue(CURRENCY::TS, 1, CHANGE_TYPE::ADD, false);
            RefreshSilver();
            if (wallet.GetCurrencyValue(CURRENCY::TS) >= wallet.TSRechargeLimit) {
                wallet.TSNextRecharge.reset();
                if (ui::Text* text = txtRechargeTimer.Get()) text->SetText("");
                _timer = {};
                _activeTimer = false;
                co_return;
            }
            wallet.TSNextRecharge = wallet.TSNextRecharge.value_or(DataCenter::serverTime).AddSeconds(step);
            _rechargeTimeLeft = engine::TimeSpan::FromSeconds(step);
        }
        co_await engine::WaitForSecondsRealtime(kTickSeconds);
        // The parts are not padded: 3725 s left reads 1:2:5.
        if (ui::Text* text = txtRechargeTimer.Get())
            text->SetText(fmt::format(FORMAT_TIME, _rechargeTimeLeft.Hours(), _rechargeTimeLeft.Minutes(),
                                      _rechargeTimeLeft.Seconds()));
    }
}
