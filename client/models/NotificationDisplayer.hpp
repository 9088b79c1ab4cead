#pragma once
// The notification list item's arrival broadcast. Each item joins it when it
// starts and leaves when it releases its assets; nothing invokes it yet.
#include "client/models/VoidDelegateNoparam.hpp"

class NotificationDisplayer {
public:
    static inline VoidDelegateNoparam DNotificationRecieve;
};
