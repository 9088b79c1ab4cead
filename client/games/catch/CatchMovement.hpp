#pragma once
// The tray follows the finger that went down on the tray art: straight to the
// finger's x (no smoothing), held so that the art stays on screen, at y -3.5.
#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Vector2.hpp"

namespace engine {
class Camera;
}

class CatchMovement : public engine::Component {
public:
    static constexpr float kTrayY = -3.5f;

    /// The tray to move (scene setting).
    engine::Handle<engine::Transform> nampanTransform;

    void Start() override;
    void OnDrag(engine::PointerEventData& eventData) override;

    float maxWidth() const { return _maxWidth; }

private:
    engine::Handle<engine::Camera> _cam;
    engine::Vector2 _rawPos;
    engine::Vector2 _targetPos;
    float _maxWidth = 0.0f;
};
