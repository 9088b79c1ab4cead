#pragma once
// An orthographic 2D camera. The view is centred on the camera's position;
// orthographicSize is half the view height in world units.
#include "platform/engine/Color.hpp"
#include "platform/engine/Component.hpp"
#include "platform/engine/Vector3.hpp"

namespace engine {

class Camera final : public Component {
public:
    Camera();
    float orthographicSize = 5.0f;
    Color backgroundColor = Color::black();
    int depth = 0;

    /// The first (by creation) active and enabled camera tagged "MainCamera".
    /// It walks only the enabled cameras, without allocating: call it freely.
    static Camera* main();
    /// Screen width over height.
    float aspect() const;
    /// Screen pixels (origin bottom-left) to world units, and back.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    /// Viewport coordinates: 0 to 1 across the screen.
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t creationOrder_ = 0;
};

} // namespace engine
