#pragma once
// The base of every mini-game's game singleton (one per game scene, beside
// its match manager). It wires the difficulty stepper, loads the score and
// combo display into the scene's active canvas and, once it is there, arms
// the power-up counter; the game then hands its scoring settings to the
// score keeper. A game's Awake sets its own Instance and calls the base; its
// Start reads its tuning, sets itself up and calls the base last.
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Prefab.hpp"

class GameDifficultManager;
struct BaseGameAttribut;

class GameSingletonManager : public engine::Component {
public:
    /// The floating score text the score keeper pools (set in the scene).
    engine::Prefab prefabPopoupScore;
    engine::Handle<GameDifficultManager> difficultManager;

    void Awake() override;
    void Start() override;
    /// Copies the tuning of difficultManager's level (empty in the base).
    virtual void OnChangeDifficult() {}
    /// The score display is there: arms the power-ups.
    virtual void InitialGameScorePVP();

protected:
    /// What every game's InitialGameScorePVP does after the base: the
    /// difficulty bounds and the score keeper's settings from its tuning.
    void InitialScoreFromTuning(const BaseGameAttribut& tuning);
};
