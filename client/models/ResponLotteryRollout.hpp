#pragma once
// Reply of the cloud function "LotteryRollout".
#include <string>
#include <vector>

struct PlayerLotteryRollout {
    std::vector<int> lotto;
    std::string itemId;
};

struct ResponLotteryRollout {
    int code = 0;
    std::string message;
    PlayerLotteryRollout detail;
};
