#pragma once
// One player statistic: a named integer the backend ranks leaderboards by.
#include <cstdint>
#include <string>

namespace backend {

struct StatisticValue {
    std::string statisticName{};
    int value = 0;
    uint32_t version = 0;
    bool operator==(const StatisticValue&) const = default;
};

} // namespace backend
