#pragma once
// The run-wide notification checks the wallet triggers after ticket and
// slot-machine ad quota changes. Nothing is checked yet.
class InternalNotification {
public:
    void CheckNotifTicket() {}
    void CheckNotifAdsSlot() {}
};
