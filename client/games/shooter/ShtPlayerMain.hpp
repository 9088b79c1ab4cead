#pragma once
// The player: walks with the move stick, aims with the aim stick (a tap aims
// itself at the nearest enemy within 13 units), fires the current gun,
// dashes, can be stunned, pays score when hit and, instead of dying, is set
// back to a fraction of its health. The walking vector is always the move
// stick's input (the client is the device build, never the editor).
#include <array>

#include "client/games/shooter/ShtCharacterManager.hpp"
#include "platform/audio/AudioClip.hpp"

namespace ui {
class Image;
}
namespace physics {
class Collider2D;
}
class ShtJoystick;
class ShtWeaponManager;

class ShtPlayerMain : public ShtCharacterManager {
public:
    static constexpr float kAimHoldSeconds = 0.1f;
    static constexpr float kManualAimSqr = 0.25f;
    static constexpr float kAutoAimRadius = 13.0f;
    static constexpr float kDashSeconds = 0.1f;

    static inline engine::Handle<ShtPlayerMain> Instance;

    engine::Handle<ui::Image> healthFill;
    engine::Handle<ShtWeaponManager> weapon;
    engine::Handle<engine::Transform> cameraPos;
    engine::Handle<ShtJoystick> jsMovement, jsAim;
    int enemyLayer = 0;
    int groundLayer = 0;
    engine::Handle<engine::Transform> radius;
    audio::AudioClipPtr clipDash;
    engine::Handle<engine::GameObject> stunAnim;
    engine::Handle<engine::Transform> dashStart, dashEnd, dashTrail;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;

    void ChangeDirectionAction() override;
    void UpdateHealth(int delta) override;

    void GiveStunEffect(float duration, int type);
    void SetWeapon(ShtWeaponManager* gun);
    void BtnAction_Dash();

    float stunLeft() const { return _crrStun; }
    float aimHeld() const { return _crrButtonDelay; }

private:
    void SetAnimationState(CHARACTER_STATE next);
    void MoveControl();
    void AutoAim();
    void TurnWeapon(float degrees, float factor);

    engine::Vector3 _target{0, 0, -10};
    std::array<physics::Collider2D*, 20> _colliders{};  // the last auto-aim query, at most _rayCount
    engine::Vector2 _dashEnd{};
    int _hashState = 0, _hashStunType = 0, _hashStunTrg = 0;
    float _crrStun = 0.0f, _crrButtonDelay = 0.0f, _crrDash = 0.0f;
    int _rayCount = 20;
};
