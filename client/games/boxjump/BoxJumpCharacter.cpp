/*
 * Turns taps into jumps and lets landings drive the camera. Both input readers end in TapAt, which
 * gives the tap to a tappable object or passes it on as a jump; the class does not call the
 * readers itself. A jump closes _isAllowJump and contact with a box or the ground opens it again.
 * A box landing also moves the camera target, which FixedUpdate eases towards, so the camera
 * climbs with the stack and not with the jump.
 */
#include "client/games/boxjump/BoxJumpCharacter.hpp"

#include "client/games/boxjump/BoxJumpPoolManager.hpp"
#include "client/games/boxjump/BoxJumpSingleton.hpp"
#include "client/games/boxjump/IDisableOnTouch.hpp"
#include "client/global/GlobalScriptScene.hpp"
#include "client/match/GameManagerPVP.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "client/models/CONSTANT_VARIABLE.hpp"
#include "client/models/TemporaryData.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Input.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/engine/Time.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Collision2D.hpp"
#include "platform/physics/LayerMask.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/Animator.hpp"
#include "platform/ui/EventSystem.hpp"

void BoxJumpCharacter::Awake() {
    _thisTransform = transform();
    _charAnim = GetComponent<render::Animator>();
    _avatarRbd = GetComponent<physics::Rigidbody2D>();
    _isAllowJump = true;
    _jumpForce = {0.0f, 8.6f};
}

render::Animator* BoxJumpCharacter::animator() const { return _charAnim.Get(); }

void BoxJumpCharacter::Start() {
    _theCam = engine::Camera::main();
    // The z of -10 is kept in the target, so easing towards it does not pull the camera into the
    // plane of the scene.
    _desCameraPos = {0.0f, transform()->position().y + kCameraLift, -10.0f};
    _jumpHash = render::Animator::StringToHash(TRIGGER_JUMP);
    _jumpLeftHash = render::Animator::StringToHash(TRIGGER_JUMP_LEFT);
    _jumpRightHash = render::Animator::StringToHash(TRIGGER_JUMP_RIGHT);
    _groundHash = render::Animator::StringToHash(BOOL_GROUND);
    // The layer must have been given this name before Start runs; the scene build does that first.
    _activeLayerMask = physics::LayerMask::GetMask({LAYER_ACTIVE});
    if (!TemporaryData::useEffectGameScore && objEffect) objEffect->SetActive(false);
}

void BoxJumpCharacter::TapAt(engine::Vector2 screen, int fingerId) {
    if (!_theCam) return;
    const engine::Vector3 world = _theCam->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    // Along the camera's forward axis, whose x and y are 0: a ray of no
    // length, answered as a point query (the first hit).
    const physics::RaycastHit2D hit = physics::Physics2D::Raycast({world.x, world.y}, {0.0f, 0.0f}, 1.0f, _activeLayerMask);
    // Anything hit on the active layer uses up the tap, tappable or not, so popping a hazard does
    // not also make the character jump.
    if (hit) {
        if (hit.collider->CompareTag(CONSTANT_VARIABLE::TAG_FOOD))
            if (auto* tappable = hit.collider->gameObject()->GetComponent<IDisableOnTouch>()) tappable->DisableOnTap();
        return;
    }
    if (!ui::EventSystem::IsPointerOverGameObject(fingerId)) BtnAction_Jump();
}

// Only new touches count, so a held finger does not repeat. Two fingers landing in one frame still
// give one jump, as the first closes _isAllowJump.
void BoxJumpCharacter::TouchDetect() {
    if (engine::Input::touchCount() <= 0) return;
    for (const engine::Touch& touch : engine::Input::touches())
        if (touch.phase == engine::TouchPhase::Began) TapAt(touch.position, touch.fingerId);
}

void BoxJumpCharacter::ClickDetect() {
    if (engine::Input::GetMouseButtonDown(0)) TapAt(engine::Input::mousePosition(), 0);
}

void BoxJumpCharacter::BtnAction_Jump() {
    if (!_isAllowJump) return;
    if (objFeather) objFeather->SetActive(true);
    if (render::Animator* anim = _charAnim.Get()) {
        anim->SetBool(_groundHash, false);
        const GameScoreManagerPVP* keeper = GameScoreManagerPVP::Instance.Get();
        const BoxJumpSingleton* settings = BoxJumpSingleton::Instance.Get();
        // In jackpot mode the clip follows the side given by isRightBox; without the settings
        // object it falls back to the left one.
        if (keeper && keeper->OnJackpotMode) anim->SetTrigger(settings && settings->isRightBox ? _jumpRightHash : _jumpLeftHash);
        else anim->SetTrigger(_jumpHash);
    }
    if (GlobalScriptScene* global = GlobalScriptScene::Instance.Get())
        if (BoxJumpPoolManager* pool = BoxJumpPoolManager::Instance.Get()) global->PlayAudioSFX1(pool->clipJump);
    // An impulse acts at once, whatever the step length: the upward speed gained is 8.6 divided by
    // the body's mass.
    if (_avatarRbd) _avatarRbd->AddForce(_jumpForce, physics::ForceMode2D::Impulse);
    _isAllowJump = false;
}

void BoxJumpCharacter::ReplaceAnimatorControler(std::shared_ptr<const render::AnimatorController> controller) {
    if (_charAnim) _charAnim->SetController(std::move(controller));
}

// A box and the ground both allow the next jump, but only a box moves the camera target. Landing
// on one at height 2 sets it to 2 + 1.5 = 3.5.
void BoxJumpCharacter::OnCollisionEnter2D(const physics::Collision2D& collision) {
    if (!collision.collider) return;
    if (collision.collider->CompareTag(CONSTANT_VARIABLE::TAG_BOX)) {
        _isAllowJump = true;
        _desCameraPos = {0.0f, transform()->position().y + kCameraLift, -10.0f};
        if (_charAnim) _charAnim->SetBool(_groundHash, true);
    } else if (collision.collider->CompareTag(CONSTANT_VARIABLE::TAG_GROUND)) {
        _isAllowJump = true;
        if (_charAnim) _charAnim->SetBool(_groundHash, true);
    }
}

// The character keeps to the middle column: a box arriving from the side
// does not push it out. Held before each step and after the steps of a frame.
void BoxJumpCharacter::HoldColumn() {
    physics::Rigidbody2D* body = _avatarRbd.Get();
    if (!body) return;
    const engine::Vector2 at = body->position();
    // Only x is corrected; the height and the vertical speed pass through, so the jump is not
    // disturbed.
    if (at.x != 0.0f) body->SetPosition({0.0f, at.y});
    if (body->velocity().x != 0.0f) body->SetVelocity({0.0f, body->velocity().y});
}

void BoxJumpCharacter::Update() { HoldColumn(); }

void BoxJumpCharacter::FixedUpdate() {
    // Comes before the game-over test, so the column is held after the match has ended while the
    // camera stops.
    HoldColumn();
    if (GameManagerPVP::IsGameOver) return;
    BoxJumpSingleton* settings = BoxJumpSingleton::Instance.Get();
    engine::Transform* cam = settings ? settings->cameraTransform.Get() : nullptr;
    if (!cam) return;
    // A character at -2 would ask for -0.5; the floor makes that 0.
    if (_desCameraPos.y <= 0.0f) _desCameraPos.y = 0.0f;
    // A share of the remaining way, so the camera slows as it nears. With a 0.02 s step it is
    // 0.06: a gap of 5 units closes by 0.3. The clamp keeps a long step from overshooting.
    const float t = engine::Mathf::Clamp01(engine::Time::fixedDeltaTime() * kCameraFollow);
    cam->SetPosition(engine::Vector3::Lerp(cam->position(), _desCameraPos, t));
}
