#pragma once
// The refill state of a virtual currency that recharges over time.
#include "platform/engine/DateTime.hpp"

namespace backend {

/// `rechargeTime` is the UTC instant of the next refill; `secondsToRecharge`
/// the seconds from the reply until then.
struct VirtualCurrencyRechargeTime {
    int rechargeMax = 0;
    engine::DateTime rechargeTime{};
    int secondsToRecharge = 0;
};

} // namespace backend
