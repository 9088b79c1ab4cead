#include "app/CatchBot.hpp"

#include <algorithm>
#include <cmath>

#include "client/games/catch/CatchGamePool.hpp"
#include "client/games/catch/CatchGameSingleton.hpp"
#include "client/games/catch/CatchThunderObject.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"

namespace {

constexpr float kStep = 0.12f;  // world units a finger moves per frame

// Half the width the tray keeps from a striking cloud's centre: a little
// more than half a lane, for the tray's own width.
constexpr float kDangerHalfWidth = 1.0f;

// Moves `x` just outside every cloud that is preparing or striking. It reads
// the pool's cloud parent, so a frame of the bot allocates nothing.
float OutOfThunder(float x, float trayX, engine::Transform* clouds) {
    for (int i = 0; clouds && i < clouds->childCount(); ++i) {
        engine::GameObject* go = clouds->GetChild(i)->gameObject();
        const auto* cloud = go->activeInHierarchy() ? go->GetComponent<CatchThunderObject>() : nullptr;
        if (!cloud || (cloud->cloudState != CatchGameSingleton::CLOUD_STATE::PREPARE &&
                       cloud->cloudState != CatchGameSingleton::CLOUD_STATE::THUNDER))
            continue;
        const float cx = go->transform()->position().x;
        if (std::fabs(x - cx) < kDangerHalfWidth)
            x = trayX <= cx ? cx - kDangerHalfWidth - 0.05f : cx + kDangerHalfWidth + 0.05f;
    }
    return x;
}

} // namespace

std::optional<engine::Vector2> CatchBot::Finger() {
    engine::Camera* cam = engine::Camera::main();
    CatchGameSingleton* settings = CatchGameSingleton::Instance.Get();
    CatchGamePool* pool = CatchGamePool::instance.Get();
    if (!cam || !settings || !pool || !settings->nampanTransform || !pool->jewelActiveParent) return std::nullopt;
    const engine::Vector3 tray = settings->nampanTransform->position();
    float targetX = tray.x, lowest = 1e9f;
    engine::Transform* falling = pool->jewelActiveParent.Get();
    for (int i = 0; i < falling->childCount(); ++i) {
        engine::Transform* jewel = falling->GetChild(i);
        if (!jewel->gameObject()->activeSelf()) continue;
        const engine::Vector3 p = jewel->position();
        if (p.y > -3.0f && p.y < lowest) {
            lowest = p.y;
            targetX = p.x;
        }
    }
    targetX = OutOfThunder(targetX, tray.x, pool->cloudParent.Get());
    const float step = std::clamp(targetX - tray.x, -kStep, kStep);
    // On the character, clear of the power-up button.
    const engine::Vector3 at = cam->WorldToScreenPoint({tray.x + step, tray.y + 1.2f, 0.0f});
    return engine::Vector2{at.x, at.y};
}
