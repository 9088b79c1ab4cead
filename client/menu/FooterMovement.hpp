#pragma once
// Slides the footer up or down to a target position at a fixed speed; the
// per-frame update runs only while it is moving.
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Vector2.hpp"

namespace ui {
class RectTransform;
}

class FooterMovement : public engine::Component {
public:
    /// The first footer created.
    static inline engine::Handle<FooterMovement> instance;

    /// Canvas units per second.
    static constexpr float kSpeed = 1000.0f;

    engine::Handle<ui::RectTransform> _thisTransform;
    engine::Vector2 _target;

    void Awake() override;
    void Start() override;
    void Update() override;

    void MoveFooterUp();
    void MoveFooterDown();
};
