/*
 * Moves and animates a chicken from its spawn until it is switched off. Launch resets the per-life
 * state and joins the settings object's broadcast, which then drives UpdateBehaviour; OnDisable
 * leaves it again. Each step advances the walk frame and then either finishes a lane change under
 * way or, once the delay is up, draws for a new one.
 */
#include "client/games/chicken/ChickenBehaviour.hpp"

#include <algorithm>

#include "client/games/chicken/ChickenGamePool.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Time.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"

// A chicken at (2.3, 6) gets its text at (1.6, 5).
engine::Vector2 ScoreTextPosition(engine::Vector3 at) {
    // Inside the field, whatever the place.
    return {std::clamp(at.x, -1.6f, 1.6f), std::clamp(at.y, -4.3f, 5.0f)};
}

engine::Vector2 ChickenBehaviour::HeldPosition() const { return ScoreTextPosition(transform()->position()); }

void ChickenBehaviour::Launch(float x, float y, int lane) {
    _spawnIndex = lane;
    transform()->SetPosition({x, y, 0.0f});
    _onTouched = false;
    _crrMoveDelay = 0.0f;
    _idxSprite = 0;
    _state = CHICKEN_STATE::WALK;
    ChickenGameSingleton* settings = ChickenGameSingleton::Instance.Get();
    if (settings) {
        _moveDelay = settings->currentDifficultParam.chickenMoveDelay;
        _moveChance = settings->currentDifficultParam.chickenMoveProbability;
    }
    gameObject()->SetActive(true);
    if (settings) settings->updateChicken.Add(this);
    if (rbd && settings) rbd->SetVelocity(settings->speedChicken);
}

void ChickenBehaviour::OnDisable() {
    // Done here rather than in TakeOut, so that a chicken switched off by any other route leaves
    // the broadcast too.
    if (ChickenGameSingleton* settings = ChickenGameSingleton::Instance.Get()) settings->updateChicken.Remove(this);
}

void ChickenBehaviour::TakeOut() {
    if (rbd) rbd->SetVelocity({0.0f, 0.0f});
    gameObject()->SetActive(false);
}

void ChickenBehaviour::ShowDeath(const MatchIdentity* look) {
    if (!deathObj) return;
    // A set without a fall sprite leaves the mark's last look.
    if (const content::SpriteRef* sprite = look ? look->DeathSprite() : nullptr; sprite && deathSprite)
        deathSprite->sprite = sprite->key;
    deathObj->SetPosition(transform()->position());
    deathObj->gameObject()->SetActive(true);
}

void ChickenBehaviour::UpdateBehaviour() {
    const float dt = engine::Time::deltaTime();
    _crrTimeSprite += dt;
    _crrMoveDelay += dt;
    if (_crrTimeSprite >= kFrameSeconds) {
        _crrTimeSprite = 0.0f;
        // A set without walk frames keeps the look it has.
        if (const MatchIdentity* look = Look(); look && _spriteWalkSize > 0) {
            if (const content::SpriteRef* frame = look->WalkFrame(_idxSprite); frame && chickenSprite) chickenSprite->sprite = frame->key;
            // With 4 frames the index runs 0, 1, 2, 3 and back to 0.
            _idxSprite = (_idxSprite + 1) % _spriteWalkSize;
        }
    }
    const ChickenGamePool* pool = ChickenGamePool::Instance.Get();
    const ChickenGameSingleton* settings = ChickenGameSingleton::Instance.Get();
    if (!pool || !settings) return;
    if (_state == CHICKEN_STATE::MOVE) {
        const float laneX = pool->LaneX(_spawnIndex);
        const engine::Vector3 at = transform()->position();
        // A step can carry the chicken past the lane, so reaching or passing it counts: moving
        // right to x 1.0, a step that lands on 1.04 is snapped back to 1.0.
        if (_isRightDir ? at.x >= laneX : at.x <= laneX) {
            transform()->SetPosition({laneX, at.y, at.z});
            // Replaces the whole velocity, which ends the sideways motion left by the impulse.
            if (rbd) rbd->SetVelocity(settings->speedChicken);
            _state = CHICKEN_STATE::WALK;
        }
    } else if (_crrMoveDelay >= _moveDelay) {
        // The delay also runs during a lane change, so after a long crossing the next draw can
        // come on the very next step.
        _crrMoveDelay = 0.0f;
        _random = engine::Random::Range(1, 101);
        // A chance of 30 accepts the draws 1 to 30; a chance of 0 accepts none, as draws start at
        // 1.
        if (_random <= _moveChance) ChangeLane();
    }
}

void ChickenBehaviour::ChangeLane() {
    const ChickenGamePool* pool = ChickenGamePool::Instance.Get();
    const int last = pool ? pool->laneCount() - 1 : 0;
    if (last < 1) return;  // one lane: nowhere to go
    bool left = false;
    if (_spawnIndex >= last) left = true;
    else if (_spawnIndex <= 0) left = false;
    else left = engine::Random::Range(0, 2) == 1;
    _vecMove = {left ? -kLaneImpulse : kLaneImpulse, 0.0f};
    if (rbd) rbd->AddForce(_vecMove, physics::ForceMode2D::Impulse);
    // The index names the new lane before the chicken gets there, as UpdateBehaviour measures
    // arrival against it. With 3 lanes, a chicken in lane 2 turns left and heads for lane 1.
    _spawnIndex += left ? -1 : 1;
    _isRightDir = !left;
    _state = CHICKEN_STATE::MOVE;
}
