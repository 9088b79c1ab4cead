#pragma once
// The box-jump match, on GameManagerPVP::UpdateMatchState without a hold
// after the jackpot: the play runs in the jackpot's last frame too, and the
// jackpot's end returns straight to ON_GAME (the input reader and the clock
// keep running). Each frame the input
// reader, the branches and the difficulty step; the glow in jackpot mode;
// the shield power-up, which has no time limit and breaks on the next hit of
// any kind; the sponsor's character animations.
#include <functional>

#include "client/match/GameManagerPVP.hpp"

class BoxJumpManager : public GameManagerPVP {
public:
    /// Every hazard invokes it when it hits while the shield is up; bound to
    /// the manager's DeactiveShield at start.
    static inline std::function<void()> OnBreakShield;

    /// The input reader chosen at the start of play.
    std::function<void()> _inputDelegate;
    engine::Handle<engine::GameObject> objGlowAvatar;
    engine::Handle<engine::GameObject> objAbilityShield;
    engine::Handle<engine::GameObject> objShieldBreak;

    void Start() override;
    void Update() override;

    void BrandOnGameEvent(engine::GameObject* brandContent) override;
    void SetAbility(bool isActive) override;
    engine::Routine EndGameEvent() override;
    engine::Routine EnumInitialGame() override;

    /// The shield's break: shake, break effect, sound, power-up over.
    void DeactiveShield();

protected:
    /// The input reader, the branches and the difficulty step.
    void PlayStep(bool jackpot) override;
    /// The character's glow while the jackpot lasts.
    void OnJackpotEnter() override;
    void OnJackpotExit() override;
};
