/*
 * Eases the picture in over two stages and lets the player take the item once per showing. After a
 * successful take the pop-in is rewound before the object is switched off, so the next showing
 * starts from nothing.
 */
#include "client/games/shooter/ShtItemBase.hpp"

#include "client/games/shooter/ShtTypes.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/engine/Random.hpp"
#include "platform/engine/Time.hpp"
#include "platform/engine/Transform.hpp"
#include "platform/physics/Collider2D.hpp"

void ShtItemBase::OnEnable() {
    _onHit = false;
    _speed = engine::Random::Range(5.0f, 7.0f);
    _crrYPos = 0.0f;
}

void ShtItemBase::ResetPopIn() {
    _updating = true;
    _state = 0;
    _crrScale = 0.0f;
    _crrYPos = 0.0f;
}

void ShtItemBase::Update() {
    if (!_updating) return;
    const float dt = engine::Time::deltaTime();
    // Clamped so that a long frame lands on the target instead of passing it: speed 6 over 0.25 s
    // gives 1.5, cut to 1.
    const float step = engine::Mathf::Clamp01(dt * _speed);
    if (_state == 0) {
        _crrScale += (1.5f - _crrScale) * step;
        _crrYPos = engine::Mathf::MoveTowards(_crrYPos, 0.5f, _speedPos * dt);
        // Easing only nears its target, so each stage aims past its threshold: 1.5 for 1.4, then
        // 0.9 for 1.0.
        if (_crrScale >= 1.4f) _state = 1;
    } else {
        _crrScale += (0.9f - _crrScale) * step;
        _crrYPos = engine::Mathf::MoveTowards(_crrYPos, 0.0f, _speedPos * dt);
        if (_crrScale <= 1.0f) _updating = false;
    }
    if (spriteTransform) {
        spriteTransform->localScale = {_crrScale, _crrScale, 1.0f};
        spriteTransform->localPosition = {0.0f, _crrYPos, 0.0f};
    }
}

void ShtItemBase::OnTriggerEnter2D(physics::Collider2D* other) {
    if (_onHit || !other || other->gameObject()->tag != shootergame::TAG_PLAYER) return;
    // A refusal leaves the item shown and untaken.
    if (!Take()) return;
    if (spriteTransform) spriteTransform->localScale = {0.0f, 0.0f, 1.0f};
    _onHit = true;
    ResetPopIn();
    gameObject()->SetActive(false);
}
