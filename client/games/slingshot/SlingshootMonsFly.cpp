/*
 * Flies the monster by moving its local position towards _nextDes each frame and drawing a new
 * waypoint on arrival. A hit hands it over to physics: FrezzeMonster restores gravity and
 * rotation, and Update stops steering while _onContactPlayer is set. Enabling it again reverses
 * that and places it at a fresh random point.
 */
#include "client/games/slingshot/SlingshootMonsFly.hpp"

#include <cmath>

#include "client/games/slingshot/SlingshootSingleton.hpp"
#include "client/games/slingshot/SlinsgshootPool.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Time.hpp"
#include "platform/physics/Rigidbody2D.hpp"

const MatchIdentity* SlingshootMonsFly::SpriteSet() const {
    const SlinsgshootPool* pool = SlinsgshootPool::Instance.Get();
    return pool ? pool->monsFlySprites.get() : nullptr;
}

void SlingshootMonsFly::Start() {
    SlingshootMonster::Start();
    TakeSpriteSize();
}

engine::Vector3 SlingshootMonsFly::RandomWaypoint() const {
    const float x = engine::Random::Range(-_xLimit, _xLimit);
    const float y = engine::Random::Range(_yLimitMin, _yLimitMax);
    return {x, y, 0.0f};
}

void SlingshootMonsFly::OnEnable() {
    SlingshootMonster::OnEnable();
    ClearPicture();
    if (thisRbd) {
        thisRbd->SetGravityScale(0.0f);
        thisRbd->SetVelocity({});
        thisRbd->SetFreezeRotation(true);
    }
    // It starts exactly on its waypoint, so the first steering Update finds it arrived and draws
    // the real destination.
    _nextDes = RandomWaypoint();
    transform()->localPosition = _nextDes;
    transform()->localEulerAngles = {};
}

void SlingshootMonsFly::Update() {
    if (_onContactPlayer) return;
    const SlingshootSingleton* settings = SlingshootSingleton::Instance.Get();
    const float step = (settings ? settings->currentDifficultParam.monsterFlySpeed : 0.0f) * engine::Time::deltaTime();
    const engine::Vector3 at = transform()->localPosition;
    const engine::Vector3 toward = _nextDes - at;
    const float distance = std::sqrt(toward.x * toward.x + toward.y * toward.y);
    // With 2 units left and a step of 0.05 it covers 0.025 of the way. A step that reaches the
    // waypoint lands on it exactly, and the zero test prevents a division by zero.
    transform()->localPosition = distance <= step || distance <= 0.0f ? _nextDes : at + toward * (step / distance);
    const engine::Vector3 left = _nextDes - transform()->localPosition;
    // The distance is compared squared, so 0.1 means arriving within about 0.32 units.
    if (left.x * left.x + left.y * left.y <= kArrivedSqr) _nextDes = RandomWaypoint();
    UpdateFlipBook();
}

void SlingshootMonsFly::FrezzeMonster() {
    if (thisRbd) {
        thisRbd->SetGravityScale(2.0f);
        thisRbd->SetFreezeRotation(false);
    }
    ShowHitLook();
}
