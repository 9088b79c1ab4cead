// The mission triggers and their progress text.
#include "client/match/GameManagerPVP.hpp"
#include "client/match/GameTaskProgressDisplayer.hpp"
#include "client/match/GameTaskTriggerEvent.hpp"
#include "client/match/GameTaskTriggerEventTimer.hpp"
#include "client/models/DataCenter.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/Text.hpp"

namespace {
PlayerGameTask& Missions() { return DataCenter::playerInfo.playerGameTakData; }
} // namespace

void GameTaskTriggerEvent::TriggerGoal(int multiply) { Count(multiply); }

// multiply is scaled by goalAmount: 3 units at goalAmount 2 pass 6 to TriggerTask.
void GameTaskTriggerEvent::Count(int multiply) {
    if (goalId.empty() || isComplete || !Missions().TaskProgress) return;
    // Nothing counts after the end: the result screen reads the progress.
    if (GameManagerPVP::IsGameOver) return;
    isComplete = Missions().TriggerTask(goalId, multiply * goalAmount, changeType);
    // From here on the game-over check above stops the other triggers as well, not just this one.
    if (isComplete) GameManagerPVP::IsGameOver = true;
    if (GameTaskProgressDisplayer* display = GameTaskProgressDisplayer::Instance.Get()) display->ShowMissionProgress();
}

// The flag is static and outlives a scene, so a reset asked for in the last match must not reach
// this one.
void GameTaskTriggerEventTimer::Start() { IsResetProgress = false; }

void GameTaskTriggerEventTimer::TriggerGoal(int multiply) {
    // Count makes the same checks, but here they must come before the reset, or a finished match
    // could still lose its progress.
    if (goalId.empty() || isComplete || !Missions().TaskProgress || GameManagerPVP::IsGameOver) return;
    // Resetting before counting makes the current step the first unit of the new run.
    if (IsResetProgress) {
        IsResetProgress = false;
        Missions().ResetProgress();
    }
    Count(multiply);
}

void GameTaskProgressDisplayer::Awake() { Instance = this; }

void GameTaskProgressDisplayer::OnDestroy() {
    // The next scene's displayer may already have taken Instance, and the old one must not clear
    // it.
    if (Instance.Get() == this) Instance.Reset();
}

void GameTaskProgressDisplayer::Start() {
    // Awake has already set Instance, so triggers can still reach a displayer hidden here.
    if (TemporaryData::eventPropertyOnScore.modeEvent != MODE_EVENT::gameTask) {
        gameObject()->SetActive(false);
        return;
    }
    ShowMissionProgress();
}

void GameTaskProgressDisplayer::UpdateProgress(const std::string& text) {
    if (textProgress) textProgress->SetText(text);
}

void GameTaskProgressDisplayer::ShowMissionProgress() {
    if (const auto& progress = Missions().TaskProgress) UpdateProgress(progress->GetProgressText());
}
