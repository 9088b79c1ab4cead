#pragma once
// The match length by the device clock, sent as {"clcTime": n}.
#include <string>

struct GameTimeAnalytic {
    int clcTime = 0;  // seconds

    std::string ToJsonText() const;
};
