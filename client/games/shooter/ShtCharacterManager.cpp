/*
 * Turns a character's intentions into movement, facing and health. FixedUpdate makes body velocity
 * from directionMove and _moveSpeed, SetDirection reduces directionAim to one of four facings, and
 * UpdateHealth keeps crrHP and the bar in step. Start must run before SetDirection, since the
 * trigger hashes are 0 until then, and InitializeCharacter before UpdateHealth, since a maxHP of 0
 * clamps health to 0.
 */
#include "client/games/shooter/ShtCharacterManager.hpp"

#include <cmath>

#include "client/match/GameTaskTriggerEvent.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/Animator.hpp"

void ShtCharacterManager::Awake() {
    _triggerTask = GetComponent<GameTaskTriggerEvent>();
    thisTransform = transform();
    if (!thisRbd) thisRbd = GetComponent<physics::Rigidbody2D>();
}

void ShtCharacterManager::Start() {
    hashUp = render::Animator::StringToHash("trgUp");
    hashDown = render::Animator::StringToHash("trgDown");
    hashRight = render::Animator::StringToHash("trgRight");
    hashLeft = render::Animator::StringToHash("trgLeft");
    crrDir = CHARACTER_DIRECTION::RIGHT;
    state = CHARACTER_STATE::IDDLE;
    crrDirHash = hashRight;
}

void ShtCharacterManager::FixedUpdate() {
    // In these states the velocity is left as it is, not set to zero, so other code can drive the
    // body.
    if (state == CHARACTER_STATE::ATTACK || state == CHARACTER_STATE::STUN || state == CHARACTER_STATE::SCOUTING) return;
    if (thisRbd) thisRbd->SetVelocity(directionMove * _moveSpeed);
}

// The angle is unsigned, 0 to 180, so only aim.y tells up from down: (1, 2) gives about 63 degrees
// and UP, (1, -2) the same angle and DOWN, (-2, 1) about 153 and LEFT.
CHARACTER_DIRECTION ShtCharacterManager::FacingOf(float angle, engine::Vector2 aim) {
    if (angle <= 45.0f) return CHARACTER_DIRECTION::RIGHT;
    if (angle <= 135.0f) return aim.y > 0.0f ? CHARACTER_DIRECTION::UP : CHARACTER_DIRECTION::DOWN;
    return CHARACTER_DIRECTION::LEFT;
}

void ShtCharacterManager::SetDirection() {
    // No aim counts as angle 0, which faces right.
    angle = directionAim.sqrMagnitude() == 0.0f ? 0.0f : engine::Vector2::Angle(directionAim, engine::Vector2::right());
    const CHARACTER_DIRECTION facing = FacingOf(angle, directionAim);
    if (facing == crrDir) return;
    // Stored before the trigger and the hook, so an override of ChangeDirectionAction sees the new
    // facing.
    crrDir = facing;
    FireDirectionTrigger(facing);
    ChangeDirectionAction();
}

void ShtCharacterManager::FireDirectionTrigger(CHARACTER_DIRECTION direction) {
    switch (direction) {
    case CHARACTER_DIRECTION::UP: crrDirHash = hashUp; break;
    case CHARACTER_DIRECTION::DOWN: crrDirHash = hashDown; break;
    case CHARACTER_DIRECTION::LEFT: crrDirHash = hashLeft; break;
    default: crrDirHash = hashRight; break;
    }
    if (thieAnime) thieAnime->SetTrigger(crrDirHash);
}

void ShtCharacterManager::UpdateHealth(int delta) {
    // With 30 of 100 left, -50 gives 0, not -20, and +90 gives 100. The base only stops at 0; it
    // does not set isDeath.
    crrHP = engine::Mathf::Clamp(crrHP + delta, 0, maxHP);
    if (healthBar && maxHP > 0)
        healthBar->localScale = {hpBarScale.x * static_cast<float>(crrHP) / static_cast<float>(maxHP), hpBarScale.y, 1.0f};
}

void ShtCharacterManager::InitializeCharacter(int health, float speed) {
    isDeath = false;
    _moveSpeed = speed;
    maxHP = health;
    crrHP = health;
    if (healthBar) {
        healthBar->localScale = {1.0f, 0.1f, 1.0f};
        hpBarScale = {1.0f, 0.1f};
    }
}

void ShtCharacterManager::SpawnUnit(engine::Vector2 point, bool isSetPos) {
    if (!isSetPos) return;
    if (thisRbd) thisRbd->SetPosition(point);
    // Only x and y change; z keeps the unit's depth.
    transform()->SetPosition({point.x, point.y, transform()->position().z});
}

engine::Vector2 ShtCharacterManager::position2D() const {
    const engine::Vector3 p = transform()->position();
    return {p.x, p.y};
}

GameTaskTriggerEvent* ShtCharacterManager::triggerTask() const { return _triggerTask.Get(); }
