#pragma once
// A full-screen coloured sprite that fades in or out on game time (so a flash
// stands still while the game is paused). The last step is not clamped.
#include "platform/engine/Color.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

namespace render {
class SpriteRenderer;
}

enum class FADE_TYPE { FADE_IN = 0, FADE_OUT = 1 };

class CameraFlasher : public engine::Component {
public:
    engine::Handle<render::SpriteRenderer> _thisSprite;

    /// Starts a fade from the colour's alpha, `speed` alpha per second.
    void StartFade(FADE_TYPE type, engine::Color color, float speed);
    void Update() override;

    float currentAlpha() const { return _crrAlpha; }

private:
    void Show();
    FADE_TYPE _fadeType = FADE_TYPE::FADE_OUT;
    float _speed = 0.0f;
    float _crrAlpha = 0.0f;
    engine::Color _thisColor;
};
