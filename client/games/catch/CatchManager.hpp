#pragma once
// The jewel-catch match: the spawn band and the five thunder lanes measured
// at start, then the match state machine of GameManagerPVP driving the pool's
// spawn steps, the rain outside the jackpot, the magnet while the power-up
// runs, and the thunder count in the match's analytics text.
#include <array>

#include "client/match/GameManagerPVP.hpp"

namespace ui {
class RectTransform;
}

class CatchManager : public GameManagerPVP {
public:
    static constexpr int kLanes = 5;
    static constexpr float kAfterJackpotHold = 0.5f;  // game seconds in IDDLE after a jackpot

    // Scene settings.
    engine::Handle<ui::RectTransform> spawnPoint;
    engine::Handle<engine::GameObject> objRain;
    engine::Handle<engine::GameObject> objAbilityMagnet;

    void Start() override;
    void Update() override;

    void SetGameAnalytic() override;
    engine::Routine EndGameEvent() override;
    void ForceDisableAbility() override;
    engine::Routine EnumInitialGame() override;
    engine::Routine EnumAbility() override;

    float xSpawnMin() const { return _xSpawnMin; }
    float xSpawnMax() const { return _xSpawnMax; }
    const std::array<float, kLanes>& xSpawnPos() const { return _xSpawnPos; }

protected:
    /// The spawn steps and the difficulty step.
    void PlayStep(bool jackpot) override;
    /// The rain stops for the jackpot and comes back after it.
    void OnJackpotEnter() override;
    void OnJackpotExit() override;

private:
    void MeasureSpawnArea();
    float _xSpawnMin = 0.0f;
    float _xSpawnMax = 0.0f;
    std::array<float, kLanes> _xSpawnPos{};
};
