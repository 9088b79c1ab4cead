#pragma once
// The player's mission state (read-only data "gameTaskData"), owned by the
// server and changed locally only between its answers.
#include <optional>
#include <string>
#include <vector>

#include "client/models/CHANGE_TYPE.hpp"
#include "client/models/GameTaskModel.hpp"
#include "client/models/PlayerGameTaskProgress.hpp"
#include "platform/engine/OrderedDict.hpp"

class PlayerGameTask {
public:
    std::optional<PlayerGameTaskProgress> TaskProgress;  // none while no mission is played
    int currentVerison = 0;
    OrderedDict<std::vector<std::string>> taskList;  // game id -> cleared task ids
    std::vector<std::string> claimedCategoryReward;
    bool isClaimFinalReward = false;

    /// Takes a newer title version, dropping every local state; true when it did.
    bool CheckVersion();
    bool CheckTaskId(const std::string& gameId, const std::string& taskId) const;
    void SetProgress(const std::string& gameId, const std::string& taskId, const QuestGoal& goal);
    void ResetTask() { TaskProgress.reset(); }
    /// Lists the played task as cleared for its game (again, if it already was).
    void UpdateTaskProgress();
    /// Applies an in-match trigger to the mission whose goal counts `goalId`;
    /// true when that mission's goal is reached.
    bool TriggerTask(const std::string& goalId, int goalAmount, CHANGE_TYPE changeType = CHANGE_TYPE::ADD);
    void ResetProgress();
    /// Every task of `category` in `gameTask` is cleared for that game.
    bool IsClearCategory(const GameTaskModel& gameTask, const std::string& category) const;
    /// IsClearCategory for every mission set in DataCenter::gameTask.
    bool IsClearAllCategory(const std::string& category) const;

    bool operator==(const PlayerGameTask&) const = default;
};
