/*
 * Moves one alpha value by game time each frame and writes it to the sprite, until the fade
 * switches itself off.
 */
#include "client/match/CameraFlasher.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Time.hpp"
#include "platform/render/SpriteRenderer.hpp"

void CameraFlasher::StartFade(FADE_TYPE type, engine::Color color, float speed) {
    if (!_thisSprite) _thisSprite = GetComponent<render::SpriteRenderer>();
    _thisColor = color;
    if (_thisSprite) _thisSprite->color = color;
    _fadeType = type;
    _speed = speed;
    _crrAlpha = color.a;
    // Undoes both endings: a finished fade-in has disabled the component, a finished fade-out has
    // deactivated the object.
    SetEnabled(true);
    gameObject()->SetActive(true);
}

void CameraFlasher::Show() {
    engine::Color shown = _thisColor;
    shown.a = _crrAlpha;
    if (_thisSprite) _thisSprite->color = shown;
}

void CameraFlasher::Update() {
    const float step = engine::Time::deltaTime() * _speed;
    if (_fadeType == FADE_TYPE::FADE_OUT) {
        _crrAlpha -= step;
        Show();
        // From alpha 1 at speed 2, this is reached after about half a second.
        if (_crrAlpha <= 0.0f) gameObject()->SetActive(false);
    } else if (_fadeType == FADE_TYPE::FADE_IN) {
        _crrAlpha += step;
        Show();
        if (_crrAlpha >= 1.0f) SetEnabled(false);
    }
}
