/*
 * Joins two sources by game id: the mission set, which holds tasks grouped by category, and the
 * version data, which says which category is active for that game. The tasks found there become
 * rows in one pass. That pass also counts the cleared ones, picks the first open one for the
 * caller, and decides what the category row is told.
 */
#include "client/menu/gametask/TaskListOnGameDisplayer.hpp"

#include "client/menu/gametask/UnitGameTaskList.hpp"
#include "client/models/DataCenter.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"

void TaskListOnGameDisplayer::SetTaskGameContent(std::string& currentTaskId, QuestGoal& currentGoal) {
    // Emptied before any lookup, so the early return cannot leave the caller with a task from an
    // earlier call.
    currentTaskId.clear();
    currentGoal = QuestGoal{};
    const PlayerGameTask& missions = DataCenter::playerInfo.playerGameTakData;
    const std::string gameId = missions.TaskProgress ? missions.TaskProgress->gameId : std::string();
    const GameTaskModel* model = nullptr;
    if (DataCenter::gameTask)
        for (const GameTaskModel& entry : *DataCenter::gameTask)
            if (entry.gameTaskId == gameId) {
                model = &entry;
                break;
            }
    const GameTaskCategory* category = nullptr;
    for (const GameTaskCategory& entry : DataCenter::gameTaskVersion.gameTaskList)
        if (entry.gameId == gameId) {
            category = &entry;
            break;
        }
    if (!model || !category) {
        engine::Log::Warning("TaskListOnGameDisplayer: no mission set or active category for game \"" + gameId + "\"");
        return;
    }
    const auto* tasks = model->taskList.Find(category->taskCategory);
    if (!tasks) engine::Log::Warning("TaskListOnGameDisplayer: mission set \"" + gameId + "\" has no category \"" +
                                     category->taskCategory + "\"");
    size_t cleared = 0;
    int number = 0;
    if (tasks)
        for (const auto& [taskId, task] : *tasks) {
            engine::GameObject* row = unitTemplate.Instantiate(contentParent ? contentParent.Get() : transform());
            auto* unit = row ? row->GetComponent<UnitGameTaskList>() : nullptr;
            // A template without the row component takes no number and adds nothing to the cleared
            // count, so the category row is then not reported as clear.
            if (!unit) continue;
            // With tasks A cleared, B and C open: A raises the count to 1, B is returned and
            // marked, C finds the id already set. The category row then gets false, as 1 < 3.
            if (unit->SetData(++number, gameId, taskId, task)) {
                ++cleared;
            } else if (currentTaskId.empty()) {
                currentTaskId = taskId;
                currentGoal = task.questGoal;
                unit->SetSelected(true);
            }
        }
    if (unitCategory)
        unitCategory->SetTask(category->gameId, category->taskCategory, model->rewardIdAllClear,
                              cleared >= (tasks ? tasks->size() : 0));
    if (unitSpecial) unitSpecial->SetTask();
}
