#pragma once
// The wheel: a physics body kicked with a torque impulse by a spin, turning
// freely (no damping) until the target slot is known, then slowed by its own
// damping. At `angularVelocLimit` it turns on at that speed with the target
// slot's collider on; the edge sensor then arms the pointer's sensor, which
// brakes it, and below 2 degrees per second it is at rest: the stop callback
// runs. Speeds are degrees per second, compared by magnitude.
//
// The children of `contentParent` are the slot colliders in slot order,
// followed by one child that is no slot (the pegs).
#include <functional>
#include <vector>

#include "client/menu/roulette/RouletteState.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

class RouletteArrowDetector;
class RouletteEdgeDetector;
namespace physics {
class Collider2D;
class Rigidbody2D;
} // namespace physics

class RouletteBoardManager : public engine::Component {
public:
    /// At or below this speed the wheel counts as stopped.
    static constexpr float kStopSpeed = 2.0f;

    // Set in the template.
    engine::Handle<RouletteArrowDetector> rouletteArrow;
    engine::Handle<RouletteEdgeDetector> rouletteEdge;
    float torque = 0.0f;             ///< newton metre seconds
    float angularVelocLimit = 0.0f;  ///< degrees per second
    engine::Handle<physics::Rigidbody2D> thisRbd;
    engine::Handle<engine::Transform> contentParent;
    engine::Handle<engine::GameObject> edgeJoint;

    void Start() override;
    void Update() override;

    /// Only at rest: kicks the wheel, which keeps its speed until SetIndexRoulette.
    void SpinRoulette();
    /// The target slot (from 0); the wheel starts slowing down.
    void SetIndexRoulette(int slot);
    /// Back at rest at rotation 0, every slot collider off.
    void ResetRoulette();
    void SetCallStopCallback(std::function<void()> callback) { _rouletteStopCallback = std::move(callback); }

    RouletteState state() const { return static_cast<RouletteState>(_state); }
    int slotCount() const { return _slotCount; }
    int slotIndex() const { return _slotIndex; }

private:
    void SetSlotCollider(int slot, bool enabled);

    std::vector<engine::Handle<physics::Collider2D>> _rouletteSlotCollider;
    int _slotCount = 0;
    float _angularDrag = 0.0f;
    int _slotIndex = 0;
    std::function<void()> _rouletteStopCallback;
    int _state = static_cast<int>(RouletteState::Iddle);
};
