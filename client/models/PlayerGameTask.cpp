/*
 * Tracks the mission being played and the tasks already cleared, per game. SetProgress starts a
 * mission, TriggerTask advances it, and UpdateTaskProgress files it under its game once the caller
 * decides it is done. The category checks read that filed list, not the running progress.
 * CheckVersion wipes it all when the title moves to a newer version.
 */
#include "client/models/PlayerGameTask.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "client/models/DataCenter.hpp"
#include "platform/engine/Log.hpp"

bool PlayerGameTask::CheckVersion() {
    if (currentVerison >= DataCenter::gameTaskVersion.version) return false;
    currentVerison = DataCenter::gameTaskVersion.version;
    TaskProgress.reset();
    taskList.clear();
    claimedCategoryReward.clear();
    isClaimFinalReward = false;
    return true;
}

bool PlayerGameTask::CheckTaskId(const std::string& gameId, const std::string& taskId) const {
    const auto* cleared = taskList.Find(gameId);
    return cleared && std::find(cleared->begin(), cleared->end(), taskId) != cleared->end();
}

void PlayerGameTask::SetProgress(const std::string& gameId, const std::string& taskId, const QuestGoal& goal) {
    // Replaces whatever mission was running and starts the count at 0.
    TaskProgress = PlayerGameTaskProgress{gameId, taskId, goal, 0};
}

void PlayerGameTask::UpdateTaskProgress() {
    if (!TaskProgress) return;
    auto* cleared = taskList.Find(TaskProgress->gameId);
    if (!cleared) {
        // A game's first cleared task has no list yet, so an empty one is stored and looked up
        // again to get a pointer to the stored list.
        taskList.Set(TaskProgress->gameId, {});
        cleared = taskList.Find(TaskProgress->gameId);
    }
    cleared->push_back(TaskProgress->taskId);
}

bool PlayerGameTask::TriggerTask(const std::string& goalId, int goalAmount, CHANGE_TYPE changeType) {
    // Triggers for another goal return false and leave the progress untouched, even when the
    // mission is already complete.
    if (!TaskProgress || TaskProgress->goal.itemID != goalId) return false;
    TaskProgress->UpdateProgress(goalAmount, changeType);
    return TaskProgress->IsCompleteTask();
}

void PlayerGameTask::ResetProgress() {
    if (TaskProgress) TaskProgress->ResetProgress();
}

bool PlayerGameTask::IsClearCategory(const GameTaskModel& gameTask, const std::string& category) const {
    const auto* cleared = taskList.Find(gameTask.gameTaskId);
    // A game without a cleared list fails here, even for a category that has no tasks.
    if (!cleared) return false;
    const auto* tasks = gameTask.taskList.Find(category);
    if (!tasks) {
        // Not one of the set's categories: nothing in it can count as cleared.
        engine::Log::Warning(fmt::format("Mission set \"{}\" has no category \"{}\"", gameTask.gameTaskId, category));
        return false;
    }
    return std::all_of(tasks->begin(), tasks->end(), [cleared](const auto& task) {
        return std::find(cleared->begin(), cleared->end(), task.first) != cleared->end();
    });
}

bool PlayerGameTask::IsClearAllCategory(const std::string& category) const {
    // An absent table gives true, the same answer as an empty one.
    if (!DataCenter::gameTask) return true;
    return std::all_of(DataCenter::gameTask->begin(), DataCenter::gameTask->end(),
                       [&](const GameTaskModel& model) { return IsClearCategory(model, category); });
}
