/*
 * Hooks the match area into the app at start and gives tests a way to clear its static state.
 * RegisterMatchArea registers three groups of templates and installs the handler that reports a
 * failed integrity check and closes the app. ResetMatchStateForTests undoes none of that; it
 * resets values that would otherwise carry over from one test to the next.
 */
#include "client/match/MatchArea.hpp"

#include "client/global/GlobalScriptScene.hpp"
#include "client/match/AbilityManager.hpp"
#include "client/match/GameManagerPVP.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "client/match/GameTaskProgressDisplayer.hpp"
#include "client/match/GameTaskTriggerEventTimer.hpp"
#include "client/match/MatchResultTemplates.hpp"
#include "client/match/MatchTemplates.hpp"
#include "client/match/PauseManager.hpp"
#include "client/match/PracticeMissionResultTemplates.hpp"
#include "client/models/GuardedInt.hpp"
#include "client/service/AnalyticEventModel.hpp"
#include "platform/engine/Application.hpp"

void RegisterMatchArea() {
    RegisterMatchTemplates();
    RegisterMatchResultTemplates();
    RegisterPracticeMissionResultTemplates();
    // A tampered value ends the run: the score it would register is not the player's.
    IntegrityGuard::SetFailureHandler([](IntegrityItem item) {
        // Sent before leaving, since both branches below end the app.
        AnalyticEventModel::SendIntegrityViolationData(ToString(item));
        if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->ExitApp();
        else engine::Application::Quit();
    });
}

// Mission progress in DataCenter and the event in TemporaryData are not touched, so a test that
// changes them has to restore them itself.
void ResetMatchStateForTests() {
    GameManagerPVP::IsGameOver = false;
    GameManagerPVP::GameAnalyticString.clear();
    PauseManager::isPaused = false;
    AbilityManager::IsActiveAbility = false;
    AbilityManager::UsedAbility = 0;
    GameTaskTriggerEventTimer::IsResetProgress = false;
    GameScoreManagerPVP::Instance.Reset();
    GameTaskProgressDisplayer::Instance.Reset();
}
