#pragma once
// The chicken match: the state machine of GameManagerPVP whose play step reads
// this frame's new touches, runs the pool's chicken and boss spawn steps and
// the difficulty step, then the updateChicken broadcast. A tap looks at the
// colliders under the finger on the layer "theObjectActive" (up to ten, in a
// fixed order): the giant chicken swallows it whole; an ally with no enemy
// under the same finger takes the penalty; otherwise the destroyer is shown
// at the finger and kills the enemies it touches. The power-up shows the
// roller for abilityDuration seconds.
#include <array>

#include "client/match/GameManagerPVP.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/physics/RaycastHit2D.hpp"

namespace engine {
class Camera;
}

class ChickenGameManager : public GameManagerPVP {
public:
    static constexpr float kAfterJackpotHold = 0.1f;  // game seconds in IDDLE after a jackpot
    static constexpr int kMaxHits = 10;
    static constexpr const char* LAYER_TAP = "theObjectActive";
    /// The x and y of the field camera's forward direction.
    static constexpr engine::Vector2 kCameraForward{0.0f, 0.0f};

    // Scene settings.
    engine::Handle<engine::GameObject> objAbilityRoller;

    void Start() override;
    void Update() override;

    engine::Routine EndGameEvent() override;
    void ForceDisableAbility() override;
    engine::Routine EnumInitialGame() override;
    engine::Routine EnumAbility() override;

    /// Reads this frame's touches that began, in index order.
    void SpawnDetector();
    /// One tap at world point `_spawnPos`.
    void TapHandle();

protected:
    void PlayStep(bool jackpot) override;

private:
    int _tCount = 0;
    int _idxTouch = 0;
    engine::Vector2 _spawnPos{};
    engine::Handle<engine::Camera> _theCam;
    std::array<physics::RaycastHit2D, kMaxHits> _hitCast{};
    int _tapLayer = 0;
    int _rayCount = 0;
    int _idxRay = 0;
    bool _containEnemy = false;
    bool _containAlly = false;
    bool _containWumbo = false;
    int _idxAlly = 0;
};
