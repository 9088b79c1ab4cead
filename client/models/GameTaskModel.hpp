#pragma once
// A game's mission set (the "gameTask" member of its game entry). Categories
// and rows keep the order the title data gives them: that is the shown order.
#include <string>

#include "client/models/QuestDataUnit.hpp"
#include "platform/engine/OrderedDict.hpp"

struct GameTaskModel {
    std::string gameTaskId;  // the game id
    std::string rewardIdAllClear;
    std::string gameName;
    std::string assetId;
    OrderedDict<OrderedDict<QuestDataUnit>> taskList;  // category -> task id -> row

    bool operator==(const GameTaskModel&) const = default;
};
