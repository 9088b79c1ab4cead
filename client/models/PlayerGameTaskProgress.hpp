#pragma once
// The mission being played: its task, goal and progress.
#include <string>

#include "client/models/CHANGE_TYPE.hpp"
#include "client/models/QuestGoal.hpp"

class PlayerGameTaskProgress {
public:
    std::string gameId;
    std::string taskId;
    QuestGoal goal;
    int currentProgress = 0;

    bool IsCompleteTask() const { return currentProgress >= goal.requireComplete; }
    /// "current/require".
    std::string GetProgressText() const;
    /// A TIMER goal starts again from 0; other goals keep their progress.
    void ResetProgress();
    /// SET stores, ADD adds, other change types keep the value; never below 0.
    void UpdateProgress(int amount, CHANGE_TYPE changeType);

    bool operator==(const PlayerGameTaskProgress&) const = default;
};
