#pragma once
// The player's character: a tap that hits no hazard and no UI element makes
// it jump (one jump at a time, until it stands on a box or the ground
// again); a tap on a hazard or bubble destroys it. It drags the camera up the
// stack in the fixed step, never below 0. It stays in the middle column.
#include <memory>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Vector2.hpp"
#include "platform/engine/Vector3.hpp"

namespace engine {
class Camera;
}
namespace physics {
class Rigidbody2D;
}
namespace render {
class Animator;
struct AnimatorController;
}

class BoxJumpCharacter : public engine::Component {
public:
    static constexpr const char* TRIGGER_JUMP = "jumpTrigger";
    static constexpr const char* TRIGGER_JUMP_LEFT = "jumpLeftTrigger";
    static constexpr const char* TRIGGER_JUMP_RIGHT = "jumpRightTrigger";
    static constexpr const char* BOOL_GROUND = "onGround";
    static constexpr const char* LAYER_ACTIVE = "theObjectActive";
    static constexpr float kCameraLift = 1.5f;   // the camera looks this far above the character
    static constexpr float kCameraFollow = 3.0f; // fraction of the way per second

    engine::Handle<engine::GameObject> objFeather;
    engine::Handle<engine::GameObject> objEffect;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnCollisionEnter2D(const physics::Collision2D& collision) override;

    /// The input reader on devices (and the desktop's mouse, as touch 0).
    void TouchDetect();
    /// The reader for a mouse press; never chosen, as the client counts as a device.
    void ClickDetect();
    void BtnAction_Jump();
    void ReplaceAnimatorControler(std::shared_ptr<const render::AnimatorController> controller);

    bool isAllowJump() const { return _isAllowJump; }
    engine::Vector3 desCameraPos() const { return _desCameraPos; }
    render::Animator* animator() const;

private:
    void TapAt(engine::Vector2 screen, int fingerId);
    void HoldColumn();
    bool _isAllowJump = true;
    int _jumpHash = 0, _jumpLeftHash = 0, _jumpRightHash = 0, _groundHash = 0;
    int _activeLayerMask = 0;
    engine::Handle<engine::Transform> _thisTransform;
    engine::Handle<render::Animator> _charAnim;
    engine::Handle<physics::Rigidbody2D> _avatarRbd;
    engine::Vector3 _desCameraPos{};
    engine::Vector2 _jumpForce{0.0f, 8.6f};
    engine::Handle<engine::Camera> _theCam;
};
