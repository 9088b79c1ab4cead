#pragma once
// The player's last lottery draw (read-only data "lotteryData").
#include <cstdint>
#include <vector>

struct LotteryPlayerData {
    std::vector<int> lotto;
    int64_t redeemAt = 0;
    int64_t serverTimestamp = 0;  // timestamp of the draw last taken part in

    bool operator==(const LotteryPlayerData&) const = default;
};
