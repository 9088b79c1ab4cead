#pragma once
// The slingshot match: the match state machine with the game's per-frame
// hook, the bosses brought in 0.3 s after the jackpot starts and sent away the
// moment it ends (straight back to play, no pause), the camera that climbs
// after every other update with its two parallax layers, the ability's
// visuals, and the sponsor's sign and character skin.
#include "client/match/GameManagerPVP.hpp"
#include "platform/engine/Vector3.hpp"

class SlingshootManager : public GameManagerPVP {
public:
    static constexpr float kCameraFollow = 2.0f;     // lerp factor per second
    static constexpr float kCityParallax = 0.85f;
    static constexpr float kCloudParallax = 0.8f;
    static constexpr float kCloudObjectLag = 20.0f;  // units the cloud object may fall behind

    // Scene settings.
    engine::Handle<engine::Transform> cityTransform;
    engine::Handle<engine::Transform> cloudTransform;
    engine::Handle<engine::Transform> cloudObjTransform;
    engine::Handle<engine::GameObject> objAbilityEffect;
    engine::Handle<engine::GameObject> objAbilityFrame;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void BrandOnGameEvent(engine::GameObject* brandContent) override;
    engine::Routine EndGameEvent() override;
    void ForceDisableAbility() override {}
    engine::Routine EnumInitialGame() override;
    engine::Routine EnumAbility() override;

protected:
    /// The game's per-frame hook and the difficulty step.
    void PlayStep(bool jackpot) override;
    /// The bosses come after the wait, and go at once.
    void OnJackpotEnter() override;
    void OnJackpotExit() override;

private:
    void UpdateCamera();
    void HideAbilityVisuals();
    engine::Vector3 _prevCamPos{};
    engine::Vector3 _camMovement{};
};
