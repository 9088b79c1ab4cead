#pragma once
// The mission version list ("questGameTaskVersion", and the verification answer).
#include <cstdint>
#include <string>
#include <vector>

struct GameTaskCategory {
    std::string gameId;
    std::string taskCategory;  // the game's active category

    bool operator==(const GameTaskCategory&) const = default;
};

struct GameTaskVersionModel {
    int version = 0;
    int64_t nextResetTime = 0;  // Unix seconds
    std::vector<GameTaskCategory> gameTaskList;
    std::string rewardAllClear;  // catalog item id

    bool operator==(const GameTaskVersionModel&) const = default;
};
