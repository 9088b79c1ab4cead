/*
 * Keeps a list of enabled cameras in creation order and converts points between world, viewport
 * and screen space. OnEnable and OnDisable maintain the list, and main() searches it for the
 * current engine's tagged camera. Screen conversions go through viewport coordinates, so the
 * orthographic arithmetic lives in one pair of methods.
 */
#include "platform/engine/Camera.hpp"

#include <algorithm>
#include <vector>

#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Screen.hpp"

namespace engine {

namespace {
struct Enabled {
    Engine* engine;
    uint64_t creationOrder;
    Handle<Camera> camera;
};
// The enabled cameras, by creation: usually one or two.
std::vector<Enabled>& EnabledCameras() {
    static std::vector<Enabled> cameras;
    return cameras;
}
uint64_t gCreated = 0;
} // namespace

Camera::Camera() : creationOrder_(++gCreated) {}

void Camera::OnEnable() {
    auto& list = EnabledCameras();
    // Inserting before the first younger camera keeps the list sorted, so re-enabling an old
    // camera restores its place ahead of newer ones.
    auto at = std::find_if(list.begin(), list.end(), [this](const Enabled& e) { return e.creationOrder > creationOrder_; });
    list.insert(at, {Engine::Current(), creationOrder_, Handle<Camera>(this)});
}

void Camera::OnDisable() {
    auto& list = EnabledCameras();
    list.erase(std::remove_if(list.begin(), list.end(), [this](const Enabled& e) { return e.creationOrder == creationOrder_; }),
               list.end());
}

Camera* Camera::main() {
    const Engine* current = Engine::Current();
    for (const Enabled& e : EnabledCameras()) {
        Camera* cam = e.camera.Get();
        // The list is shared by all engines, so entries of another engine are skipped, as are dead
        // handles and cameras about to be destroyed.
        if (!cam || e.engine != current || cam->isDestroyPending() || !cam->isActiveAndEnabled()) continue;
        if (cam->gameObject()->CompareTag("MainCamera")) return cam;
    }
    return nullptr;
}

float Camera::aspect() const {
    const int h = Screen::height();
    return h > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(h) : 1.0f;
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    const Vector3 c = transform()->position();
    const float halfH = orthographicSize, halfW = orthographicSize * aspect();
    // Maps 0..1 to -1..1 around the centre: with size 5 and aspect 2, halfW is 10, so x = 0.75
    // lands 5 units right of the camera.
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
