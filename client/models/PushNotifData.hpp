#pragma once
// One notification of the notifications list.
#include <cstdint>
#include <string>

struct PushNotifCustomData {
    int iconId = 0;  // icon template "notifIcon_" + id
    int64_t timeStamp = 0;
    std::string category;
};

struct PushNotifData {
    std::string title;
    std::string message;
    PushNotifCustomData customData;
};
