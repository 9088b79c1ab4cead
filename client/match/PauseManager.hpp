#pragma once
// The pause panel: pausing freezes game time; from the panel the player
// resumes after a three-two-one countdown in real time, or quits after a
// confirmation, which ends the match through the manager's end sequence.
// Time with the panel up is summed into TemporaryData::durationPauseGame.
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"

namespace render {
class Animator;
}

class PauseManager : public engine::Component {
public:
    /// Every mini-game's per-frame update does nothing while it is set.
    static inline bool isPaused = false;

    static constexpr const char* MSG_QUIT = "Yakin ingin keluar ?";
    static constexpr float RESUME_SECONDS = 2.4f;  // real time

    engine::Handle<engine::Transform> progressParent;
    engine::Handle<engine::GameObject> objContentReady321;
    engine::Handle<engine::GameObject> objContentPause;
    engine::Handle<render::Animator> pauseAnimator;
    engine::Handle<engine::GameObject> campaignAdsObj;

    PauseManager();
    void Update() override;

    /// Shows the panel and freezes the game.
    void BtnAction_pause();
    /// 2: resume; 0: the quit prompt; any other: the click only.
    void btnAction_pauseChoice(int code);
    engine::Routine EnumResume321();
    /// Animation event of the countdown.
    void EventPlayGo();

private:
    int _animResumeHash;
};
