#pragma once
// Title data "historyLeaderboardPage".
#include <string>

struct LeaderboardHistoryPage {
    std::string infoPeriode;
    std::string infoTotalMC;
};
