#pragma once
// The shooter match: the framework's state machine in ON_GAME and GAME_OVER
// only (the score keeper's jackpot multiplies scores but the match never
// enters JACKPOT). Each frame of play advances the camera shake, the combo
// timer, the running reloads and the difficulty step; the power-up scales
// the player's move, fire rate, damage and reload; the end clears the arena.
#include "client/match/GameManagerPVP.hpp"

class ShtJoystick;

class ShtShooterManager : public GameManagerPVP {
public:
    static inline engine::Handle<ShtShooterManager> Instance;

    engine::Handle<engine::GameObject> powerUpEff, powerUpStart;
    audio::AudioClipPtr clipBGMBoss;
    engine::Handle<ShtJoystick> jsAim;

    ShtShooterManager();
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;

    engine::Routine EnumInitialGame() override;
    engine::Routine EndGameEvent() override;
    engine::Routine EnumAbility() override;
    void ForceDisableAbility() override;
    /// The boss music while a boss is alive, else the match music.
    void PlayBGMGame();

protected:
    void PlayStep(bool jackpot) override;
};
