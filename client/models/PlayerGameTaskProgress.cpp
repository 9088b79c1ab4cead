/*
 * Formats and changes the progress of one mission.
 */
#include "client/models/PlayerGameTaskProgress.hpp"

#include <fmt/format.h>

std::string PlayerGameTaskProgress::GetProgressText() const {
    return fmt::format("{0}/{1}", currentProgress, goal.requireComplete);
}

void PlayerGameTaskProgress::ResetProgress() {
    if (goal.questType == ToString(QUEST_TYPE::TIMER)) currentProgress = 0;
}

void PlayerGameTaskProgress::UpdateProgress(int amount, CHANGE_TYPE changeType) {
    if (changeType == CHANGE_TYPE::SET) currentProgress = amount;
    else if (changeType == CHANGE_TYPE::ADD) currentProgress += amount;
    // Covers a negative SET as well as a negative ADD: progress 2 with ADD -5 gives -3 and is
    // stored as 0.
    if (currentProgress <= 0) currentProgress = 0;
}
