#include "client/match/PauseManager.hpp"

#include "client/global/GlobalScriptScene.hpp"
#include "client/match/GameManagerPVP.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Time.hpp"
#include "platform/render/Animator.hpp"

namespace {
void Click() {
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->PlayDefaultClickButton();
}
void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}
} // namespace

PauseManager::PauseManager() : _animResumeHash(render::Animator::StringToHash("trg_resume")) {
    DefineInvokable("EventPlayGo", [this] { EventPlayGo(); });
}

// Runs while the panel is up, the resume countdown included; unscaled, since
// the game stands still.
void PauseManager::Update() { TemporaryData::durationPauseGame += engine::Time::unscaledDeltaTime(); }

void PauseManager::BtnAction_pause() {
    Click();
    gameObject()->SetActive(true);
    engine::Time::SetTimeScale(0.0f);
    isPaused = true;
}

void PauseManager::btnAction_pauseChoice(int code) {
    if (code == 2) {
        StartCoroutine(EnumResume321());
        return;
    }
    Click();
    if (code != 0) return;
    GlobalScriptScene* global = GlobalScriptScene::Instance.Get();
    if (!global) return;
    engine::Handle<PauseManager> self(this);
    // "No" only clicks (the pop-up does that itself): the game stays paused.
    global->ShowPopUpYesNo(
        MSG_QUIT,
        [self] {
            if (self) self->gameObject()->SetActive(false);
            GameManagerPVP::IsGameOver = true;
            engine::Time::SetTimeScale(1.0f);
            isPaused = false;
        },
        nullptr);
}

engine::Routine PauseManager::EnumResume321() {
    Click();
    SetActive(objContentReady321, true);
    SetActive(objContentPause, false);
    if (pauseAnimator) pauseAnimator->SetTrigger(_animResumeHash);
    co_await engine::WaitForSecondsRealtime(RESUME_SECONDS);
    // Deactivating the panel stops this routine at its next wait; the rest
    // of this step still runs.
    gameObject()->SetActive(false);
    SetActive(objContentReady321, false);
    SetActive(objContentPause, true);
    engine::Time::SetTimeScale(1.0f);
    isPaused = false;
}

void PauseManager::EventPlayGo() {
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get()) global->PlayAudioSFX1(global->clipGo);
}
