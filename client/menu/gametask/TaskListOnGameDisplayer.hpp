#pragma once
// The task list of the mission result screen: one new row per task of the
// played game's active category, the category row and the all-clear row.
#include <string>

#include "client/models/QuestGoal.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"

class UnitGameTaskCategory;
class UnitGameTaskSpecial;

class TaskListOnGameDisplayer : public engine::Component {
public:
    engine::Handle<UnitGameTaskSpecial> unitSpecial;
    engine::Handle<UnitGameTaskCategory> unitCategory;
    engine::Prefab unitTemplate;  ///< a row carrying UnitGameTaskList
    engine::Handle<engine::Transform> contentParent;

    /// Lists the tasks of the game of PlayerGameTask.TaskProgress and returns
    /// the first uncleared one (empty id and goal when every task is cleared,
    /// or when the game or its category is unknown, which is logged).
    void SetTaskGameContent(std::string& currentTaskId, QuestGoal& currentGoal);
};
