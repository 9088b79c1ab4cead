#include "platform/engine/Camera.hpp"

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Screen.hpp"

namespace engine {

Camera* Camera::main() {
    for (GameObject* go : GameObject::FindGameObjectsWithTag("MainCamera"))
        if (auto* cam = go->GetComponent<Camera>(); cam && cam->enabled()) return cam;
    return nullptr;
}

float Camera::aspect() const {
    const int h = Screen::height();
    return h > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(h) : 1.0f;
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    const Vector3 c = transform()->position();
    const float halfH = orthographicSize, halfW = orthographicSize * aspect();
    return {c.x + (v.x * 2.0f - 1.0f) * halfW, c.y + (v.y * 2.0f - 1.0f) * halfH, v.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 w) const {
    const Vector3 c = transform()->position();
    const float halfH = orthographicSize, halfW = orthographicSize * aspect();
    return {((w.x - c.x) / halfW + 1.0f) * 0.5f, ((w.y - c.y) / halfH + 1.0f) * 0.5f, w.z - c.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 s) const {
    return ViewportToWorldPoint({s.x / static_cast<float>(Screen::width()), s.y / static_cast<float>(Screen::height()), s.z});
}

Vector3 Camera::WorldToScreenPoint(Vector3 w) const {
    const Vector3 v = WorldToViewportPoint(w);
    return {v.x * static_cast<float>(Screen::width()), v.y * static_cast<float>(Screen::height()), v.z};
}

} // namespace engine
