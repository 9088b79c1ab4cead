#pragma once
// The local notification hooks of the run-wide object. The wallet calls the
// two checks after silver-ticket and slot-machine quota changes; this client
// schedules no device notifications, so every operation does nothing.
#include <string>

class InternalNotification {
public:
    void RegisterChanel() {}
    void ReceivedNotificationHandler(const std::string& notificationData) {}
    void CheckNotifTicket() {}
    void CheckNotifAdsSlot() {}
    void SendNotifSilverTicket(bool send) {}
    void SendNotifAdsSlot(bool send) {}
};
