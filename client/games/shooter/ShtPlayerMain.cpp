/*
 * Turns stick input into walking, aiming and firing, and runs the short stun and dash states on
 * countdown timers. Update reads the sticks and switches state; FixedUpdate then turns the stored
 * directionMove into body velocity and lets the camera trail behind. The sticks are read only in
 * IDDLE and MOVE, so a stunned or dashing player neither steers nor fires. Damage, stuns and
 * weapon changes come in through public methods, and a stun overrides whatever state is current.
 */
#include "client/games/shooter/ShtPlayerMain.hpp"

#include <cmath>

#include "client/games/shooter/ShtComboManager.hpp"
#include "client/games/shooter/ShtJoystick.hpp"
#include "client/games/shooter/ShtSingleton.hpp"
#include "client/games/shooter/ShtWeaponInventory.hpp"
#include "client/games/shooter/ShtWeaponManager.hpp"
#include "client/match/GameManagerPVP.hpp"
#include "client/match/GameScoreManagerPVP.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/Animator.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/ui/Image.hpp"

namespace {
constexpr float kRadToDeg = 180.0f / 3.14159265358979f;

ShtSingleton* Game() { return ShtSingleton::Instance.Get(); }

float AngleOf(engine::Vector2 v) { return std::atan2(v.y, v.x) * kRadToDeg; }

// The shorter way from one angle to another, by `t` of the turn.
float TurnTowards(float from, float to, float t) {
    // The offset of 540 puts the difference into the range -180 to 180. From 350 to 10 gives 200,
    // the remainder stays 200, and less 180 the turn is +20 rather than -340.
    float delta = std::fmod(to - from + 540.0f, 360.0f) - 180.0f;
    return from + delta * engine::Mathf::Clamp01(t);
}
} // namespace

void ShtPlayerMain::Awake() {
    if (!Instance) Instance = this;
    ShtCharacterManager::Awake();
}

void ShtPlayerMain::OnDestroy() {
    // Only the registered object clears the handle, so destroying a second copy leaves the first
    // one registered.
    if (Instance.Get() == this) Instance.Reset();
}

void ShtPlayerMain::Start() {
    ShtCharacterManager::Start();
    _hashState = render::Animator::StringToHash("stateCode");
    _hashStunType = render::Animator::StringToHash("stunType");
    _hashStunTrg = render::Animator::StringToHash("stunTrg");
    const ShtSingleton* game = Game();
    if (game) InitializeCharacter(game->shooterAttribut.playerHealth, game->shooterAttribut.playerMoveSpeed);
    if (healthFill) healthFill->SetFillAmount(1.0f);
    if (thieAnime) thieAnime->SetInteger(_hashState, static_cast<int>(state));
    // Detached from the player, so each effect stays at the spot where the dash put it.
    for (auto* effect : {dashStart.Get(), dashEnd.Get()})
        if (effect) effect->SetParent(nullptr);
}

void ShtPlayerMain::SetAnimationState(CHARACTER_STATE next) {
    // Stored before the animator check: the state machine works even without an animator.
    state = next;
    if (!thieAnime) return;
    thieAnime->SetInteger(_hashState, static_cast<int>(next));
    thieAnime->SetTrigger(crrDirHash);
}

void ShtPlayerMain::Update() {
    const float dt = engine::Time::deltaTime();
    switch (state) {
    case CHARACTER_STATE::IDDLE:
        // Read before the test below, so the change to MOVE follows this frame's stick and not the
        // last one's.
        MoveControl();
        SetDirection();
        if (directionMove.sqrMagnitude() != 0.0f) SetAnimationState(CHARACTER_STATE::MOVE);
        break;
    case CHARACTER_STATE::MOVE:
        MoveControl();
        SetDirection();
        if (directionMove.sqrMagnitude() == 0.0f) SetAnimationState(CHARACTER_STATE::IDDLE);
        break;
    case CHARACTER_STATE::STUN:
        _crrStun -= dt;
        if (_crrStun <= 0.0f) {
            if (stunAnim) stunAnim->SetActive(false);
            if (thieAnime) thieAnime->speed = 1.0f;
            SetAnimationState(CHARACTER_STATE::IDDLE);
        }
        break;
    case CHARACTER_STATE::DASH:
        _crrDash -= dt;
        if (_crrDash <= 0.0f) {
            SetAnimationState(CHARACTER_STATE::IDDLE);
            if (dashEnd) {
                dashEnd->SetPosition(transform()->position());
                dashEnd->gameObject()->SetActive(true);
            }
        }
        break;
    default: break;
    }
}

void ShtPlayerMain::MoveControl() {
    if (GameManagerPVP::IsGameOver) {
        // A zero vector stops the body in the next FixedUpdate and sends Update back to IDDLE.
        directionMove = {};
        return;
    }
    directionMove = jsMovement ? jsMovement->input : engine::Vector2{};
    ShtWeaponManager* gun = weapon.Get();
    ShtJoystick* aim = jsAim.Get();
    const bool pressed = aim && aim->isPointerDown;
    // Called whether or not the stick is pressed, and ahead of the early returns below, so the gun
    // gets its update in each IDDLE or MOVE frame during play.
    if (gun) gun->UpdateWeapon(pressed);
    if (!pressed) {
        _crrButtonDelay = 0.0f;
        return;
    }
    // The press must last before anything fires, and the frame that fills the delay still returns.
    // With frames of 0.04 s the counter reads 0.04, 0.08 and 0.12, and the fourth frame is the
    // first that can shoot.
    if (_crrButtonDelay < kAimHoldSeconds) {
        _crrButtonDelay += engine::Time::deltaTime();
        return;
    }
    if (!gun) return;
    // Compared squared: 0.25 means the stick is pushed out to a length of at least 0.5. A smaller
    // push falls through to auto-aim.
    if (aim->sqrMagni() >= kManualAimSqr) {
        directionAim = aim->input;
        angleArrow = AngleOf(directionAim);
        // A gradual turn: a frame of 0.02 s gives a factor of 0.2, a fifth of the remaining angle.
        // The shot below does not wait for the turn to finish.
        TurnWeapon(angleArrow, engine::Time::deltaTime() * 10.0f);
        if (gun->crrDelayCounter >= gun->weaponAttribut.aspd) gun->UseWeapon();
        return;
    }
    // Tested before AutoAim, so the physics query runs only when a shot is due.
    if (gun->crrDelayCounter < gun->weaponAttribut.aspd) return;
    AutoAim();
    angleArrow = AngleOf(directionAim);
    // Factor 1 completes the turn at once, before the gun is used.
    TurnWeapon(angleArrow, 1.0f);
    gun->UseWeapon();
}

void ShtPlayerMain::AutoAim() {
    const engine::Vector2 me = position2D();
    const int found = physics::Physics2D::OverlapCircleNonAlloc(me, kAutoAimRadius, _colliders, enemyLayer);
    if (found <= 0) return;  // keeps the previous aim
    // Keeps the loop inside the array of 20, whatever count the query returns.
    const int examined = found < _rayCount ? found : _rayCount;
    // A squared distance, far above the 169 that belongs to the 13 unit radius.
    float nearest = 9999.0f;
    int best = -1;
    for (int i = 0; i < examined; ++i) {
        const physics::Collider2D* c = _colliders[static_cast<size_t>(i)];
        if (!c) continue;
        const engine::Vector3 p = c->transform()->position();
        const float distance = (engine::Vector2{p.x, p.y} - me).sqrMagnitude();
        if (distance < nearest) {  // strictly nearer: the earlier one wins a tie
            nearest = distance;
            best = i;
        }
    }
    if (best < 0) return;
    const engine::Vector3 p = _colliders[static_cast<size_t>(best)]->transform()->position();
    directionAim = engine::Vector2{p.x, p.y} - me;
}

void ShtPlayerMain::TurnWeapon(float degrees, float factor) {
    ShtWeaponManager* gun = weapon.Get();
    if (!gun) return;
    engine::Transform* turned = gun->weaponTransform ? gun->weaponTransform.Get() : gun->transform();
    turned->localEulerAngles = {0.0f, 0.0f, TurnTowards(turned->localEulerAngles.z, degrees, factor)};
}

void ShtPlayerMain::FixedUpdate() {
    // Stun and dash are left out so that the stick cannot overwrite the zero velocity set by
    // GiveStunEffect or push the body during a dash.
    if (state != CHARACTER_STATE::ATTACK && state != CHARACTER_STATE::STUN && state != CHARACTER_STATE::DASH && thisRbd) {
        const ShtSingleton* game = Game();
        thisRbd->SetVelocity(directionMove * (_moveSpeed * (game ? game->scalePlayerMove : 1.0f)));
    }
    if (cameraPos) {
        const engine::Vector3 me = transform()->position();
        _target = {me.x, me.y, -10.0f};
        const engine::Vector3 from = cameraPos->position();
        // The share of the gap closed per physics step: a step of 0.02 s closes 6 percent. The
        // clamp stops a long step from overshooting the player.
        const float t = engine::Mathf::Clamp01(engine::Time::fixedDeltaTime() * 3.0f);
        cameraPos->SetPosition(from + (_target - from) * t);
    }
}

void ShtPlayerMain::ChangeDirectionAction() {
    ShtWeaponManager* gun = weapon.Get();
    if (!gun || !gun->weaponSprite) return;
    // A gun rotated toward the left would otherwise appear upside down.
    gun->weaponSprite->flipY = crrDir == CHARACTER_DIRECTION::DOWN || crrDir == CHARACTER_DIRECTION::LEFT;
    gun->weaponSprite->sortingOrder = crrDir == CHARACTER_DIRECTION::UP ? 0 : 1;
}

// Takes a signed change: negative hurts, positive heals, and the result stays between 0 and maxHP.
// A hit that empties the bar costs score twice, once for the death and once for the damage.
void ShtPlayerMain::UpdateHealth(int delta) {
    if (GameManagerPVP::IsGameOver) return;
    ShtSingleton* game = Game();
    GameScoreManagerPVP* score = GameScoreManagerPVP::Instance.Get();
    crrHP = engine::Mathf::Clamp(crrHP + delta, 0, maxHP);
    if (healthFill && maxHP > 0) healthFill->SetFillAmount(static_cast<float>(crrHP) / static_cast<float>(maxHP));
    if (crrHP <= 0 && !isDeath && game) {
        const MonsterShootAttribut& tuning = game->shooterAttribut;
        if (score) score->DecreaseScore(tuning.decreaseScoreOnDeath, position2D(), true);
        InitializeCharacter(tuning.playerHealth, tuning.playerMoveSpeed);
        // Must follow InitializeCharacter, because it scales the health found after the reset: 100
        // with a scale of 0.5 leaves 50.
        crrHP = engine::Mathf::RoundToInt(static_cast<double>(tuning.playerHealthScaleOnDeath * static_cast<float>(crrHP)));
        if (healthFill && maxHP > 0) healthFill->SetFillAmount(static_cast<float>(crrHP) / static_cast<float>(maxHP));
    }
    if (delta < 0) {
        if (score && game) score->DecreaseScore(game->shooterAttribut.decreaseScoreOnDamage, position2D(), false);
        if (game && game->comboManager) game->comboManager->DecreaseCombo();
    }
}

void ShtPlayerMain::GiveStunEffect(float duration, int type) {
    if (stunAnim) {
        stunAnim->SetActive(true);
        if (auto* anim = stunAnim->GetComponent<render::Animator>()) {
            anim->SetInteger(_hashStunType, type);
            anim->SetTrigger(_hashStunTrg);
        }
    }
    // Freezes the current pose; the STUN branch of Update sets the speed back to 1 when the time
    // runs out.
    if (thieAnime) thieAnime->speed = 0.0f;
    if (thisRbd) thisRbd->SetVelocity({});
    // Replaces the time left instead of adding to it: a 1 s stun given with 2 s remaining ends
    // after 1 s.
    _crrStun = duration;
    SetAnimationState(CHARACTER_STATE::STUN);
}

void ShtPlayerMain::SetWeapon(ShtWeaponManager* gun) {
    if (!gun) return;
    // Old off before new on: if the same gun is passed again, it still ends up active.
    if (ShtWeaponManager* old = weapon.Get()) old->SetActiveWeapon(false);
    gun->SetActiveWeapon(true);
    weapon = gun;
    TurnWeapon(angleArrow, 1.0f);
    ChangeDirectionAction();
    if (radius) {
        radius->SetParent(gun->weaponTransform ? gun->weaponTransform.Get() : gun->transform(), false);
        radius->localPosition = {};
        radius->localEulerAngles = {};
    }
}

void ShtPlayerMain::BtnAction_Dash() {
    // In MOVE the stick vector is not zero, which gives the dash a real direction.
    if (state != CHARACTER_STATE::MOVE) return;
    const ShtSingleton* game = Game();
    const float range = game ? game->shooterAttribut.dashRange : 0.0f;
    const engine::Vector2 direction = directionMove.normalized();
    const engine::Vector2 start = position2D();
    const physics::RaycastHit2D hit = physics::Physics2D::Raycast(start, direction, range, groundLayer);
    // One unit short of the wall: a wall nearer than that ends the dash behind its start.
    _dashEnd = hit ? hit.point - direction : start + direction * range;
    SetAnimationState(CHARACTER_STATE::DASH);
    // The jump itself happens at once below; this only times how long the DASH state holds before
    // the end effect is shown.
    _crrDash = kDashSeconds;
    if (ShtWeaponInventory* inventory = game ? game->weaponInventory.Get() : nullptr) inventory->StarDelayDash();
    ShtSingleton::PlaySfx(3, clipDash);
    if (dashStart) {
        dashStart->SetPosition({start.x, start.y, 0.0f});
        dashStart->gameObject()->SetActive(true);
    }
    if (dashTrail) {
        dashTrail->localEulerAngles = {0.0f, 0.0f, AngleOf(direction)};
        dashTrail->gameObject()->SetActive(true);
    }
    if (thisRbd) thisRbd->SetPosition(_dashEnd);
    // The body position has no depth, so the transform is set as well with its own z kept.
    transform()->SetPosition({_dashEnd.x, _dashEnd.y, transform()->position().z});
}
