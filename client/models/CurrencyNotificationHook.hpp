#pragma once
// How the wallet reaches the run-wide object's notification checks without
// depending on it: the run-wide object sets these while it exists and clears
// them when destroyed. Empty hooks are skipped.
#include <functional>

class CurrencyNotificationHook {
public:
    CurrencyNotificationHook() = delete;

    /// Called after every silver-ticket change.
    static inline std::function<void()> CheckNotifTicket;
    /// Called after every slot-machine ad quota change.
    static inline std::function<void()> CheckNotifAdsSlot;

    static void NotifyTicket() {
        if (CheckNotifTicket) CheckNotifTicket();
    }
    static void NotifyAdsSlot() {
        if (CheckNotifAdsSlot) CheckNotifAdsSlot();
    }
};
