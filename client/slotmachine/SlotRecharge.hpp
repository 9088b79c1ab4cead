#pragma once
// The catch-up rule both refills of the slot scene share: with the next
// refill at `next`, the clock at `now` and a step of `stepSeconds`, the
// number of refill points already passed (0 while `next` is still ahead).
#include <cmath>

#include "platform/engine/DateTime.hpp"

inline int RefillPointsPassed(const engine::DateTime& next, const engine::DateTime& now, int stepSeconds) {
    const double ahead = (next - now).TotalSeconds();
    if (ahead >= 0 || stepSeconds <= 0) return 0;
    return static_cast<int>(std::floor(std::fabs(ahead) / stepSeconds)) + 1;
}

