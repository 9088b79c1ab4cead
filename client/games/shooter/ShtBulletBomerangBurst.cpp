/*
 * Flies out once, then passes its damage on to a fan of child boomerangs. Arrival in Update leaves
 * GO, which both stops FixedUpdate from moving it and keeps Burst from starting twice. Burst runs
 * on timed waits: signs at 0 s, throw at 0.5 s, signs off at 1.5 s, itself hidden at 3 s.
 */
#include "client/games/shooter/ShtBulletBomerangBurst.hpp"

#include "client/games/shooter/ShtEnemyRules.hpp"
#include "client/games/shooter/ShtSingleton.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/Transform.hpp"

using namespace shootergame;

void ShtBulletBomerangBurst::InitialBullet() {
    ShtBulletBomerang::InitialBullet();
    for (auto& child : bomerangs)
        if (child) child->InitialBullet();
    _signs.clear();
    if (signParent)
        for (engine::Transform* sign : signParent->transform()->children()) _signs.emplace_back(sign);
}

void ShtBulletBomerangBurst::Update() {
    _hitDelay += engine::Time::deltaTime();
    Spin(800.0f, false);
    if (_state == BOMERANG_STATE::GO && (_position - _target).sqrMagnitude() <= kArriveSqr) {
        _state = BOMERANG_STATE::IDDLE;
        StartCoroutine(Burst());
    }
}

void ShtBulletBomerangBurst::FixedUpdate() {
    if (_state == BOMERANG_STATE::GO) MoveToTarget();
}

engine::Routine ShtBulletBomerangBurst::Burst() {
    engine::Vector2 direction = RandomInsideCircle(1.0f).normalized();
    // A zero vector has no direction and would leave each child's target on its start point.
    if (direction.sqrMagnitude() == 0.0f) direction = engine::Vector2::right();
    _offset = direction * kBurstReach;
    for (size_t i = 0; i < bomerangs.size(); ++i) {
        if (i < _signs.size() && _signs[i]) _signs[i]->localEulerAngles = {0.0f, 0.0f, AngleOf(_offset)};
        _offset = Rotated(_offset, kBurstStep);
    }
    if (signParent) signParent->SetActive(true);
    co_await engine::WaitForSeconds(0.5f);
    ShtSingleton::PlaySfx(4, clipBoomerang);
    for (auto& child : bomerangs) {
        if (child) child->ThrowBomerang(_position.x, _position.y, _position.x + _offset.x, _position.y + _offset.y, _damage);
        // Turned even for an empty slot, so later children keep to their own signs. With five
        // children the sign loop has turned 5 x 72 = 360 degrees, so this loop starts at the first
        // sign again.
        _offset = Rotated(_offset, kBurstStep);
    }
    co_await engine::WaitForSeconds(1.0f);
    if (signParent) signParent->SetActive(false);
    co_await engine::WaitForSeconds(1.5f);
    gameObject()->SetActive(false);
}
