#pragma once
// The minion match: the state machine of GameManagerPVP driving the pool's
// spawn steps, taps that place the destroyer at the finger while play runs,
// and the tornado while the power-up runs: a point effector that pushes the
// crossing bodies away and, for its last half second, slows them hard.
#include <vector>

#include "client/match/GameManagerPVP.hpp"
#include "platform/physics/RaycastHit2D.hpp"

namespace engine {
class Camera;
}
namespace physics {
class PointEffector2D;
}

class MinionGameManager : public GameManagerPVP {
public:
    static constexpr float kAfterJackpotHold = 0.1f;   // game seconds in IDDLE after a jackpot
    static constexpr float kTornadoBrakeDamping = 10.0f;
    static constexpr float kTornadoBrakeSeconds = 0.5f;  // game seconds at the brake damping, last

    // Scene settings.
    /// A layer mask the scene sets; unused, as taps reach minions and planes through the event system.
    int tapLayer = 0;
    /// Shown while the power-up runs; carries the point effector.
    engine::Handle<engine::GameObject> objAbilityTornado;

    MinionGameManager();
    void Awake() override;
    void Start() override;
    void Update() override;

    void ForceDisableAbility() override;
    engine::Routine EnumInitialGame() override;
    engine::Routine EnumAbility() override;

    /// The destroyer at every touch that began this frame.
    void SpawnDetector();

    engine::Vector3 spawnPosDes() const { return _spawnPosDes; }
    float originDragPointEff2D() const { return _originDragPointEff2D; }
    physics::PointEffector2D* abilityEffect() const;

protected:
    /// Taps, the spawn steps and the difficulty step.
    void PlayStep(bool jackpot) override;

private:

    engine::Vector3 _spawnPosDes{};
    engine::Handle<engine::Camera> _theCam;
    engine::Handle<engine::Transform> _cameraTransform;
    engine::Handle<physics::PointEffector2D> _abilityEffect;
    std::vector<physics::RaycastHit2D> _hitCast;  // allocated at start; no ray is cast
    int _rayLength = 0;
    float _originDragPointEff2D = 0.0f;
};
