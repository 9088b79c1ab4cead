/*
 * Works out one frame's finger position from the live catch scene. It picks the lowest active
 * jewel above a cut-off height, limits the sideways step towards it, and projects the result to
 * screen pixels. No state is kept between calls, so the tray's own position carries the movement
 * on.
 */
#include "tests/app/CatchPlayer.hpp"

#include <algorithm>

#include "client/games/catch/CatchGamePool.hpp"
#include "client/games/catch/CatchGameSingleton.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"

namespace testing_support {

std::optional<engine::Vector2> CatchPlayer::Finger() {
    engine::Camera* cam = engine::Camera::main();
    CatchGameSingleton* settings = CatchGameSingleton::Instance.Get();
    CatchGamePool* pool = CatchGamePool::instance.Get();
    if (!cam || !settings || !pool || !settings->nampanTransform || !pool->jewelActiveParent) return std::nullopt;
    const engine::Vector3 tray = settings->nampanTransform->position();
    // Starting from the tray's own x makes the step 0 when no jewel qualifies, so the finger holds
    // still.
    float targetX = tray.x, lowest = 1e9f;
    engine::Transform* falling = pool->jewelActiveParent.Get();
    for (int i = 0; i < falling->childCount(); ++i) {
        engine::Transform* jewel = falling->GetChild(i);
        if (!jewel->gameObject()->activeSelf()) continue;
        const engine::Vector3 p = jewel->position();
        // Jewels at or below -3 are given up, or the tray would chase one it can no longer catch.
        if (p.y > -3.0f && p.y < lowest) {
            lowest = p.y;
            targetX = p.x;
        }
    }
    // With the tray at x 1.0 and the jewel at 1.5, the gap of 0.5 is cut to 0.12 and the finger
    // aims at 1.12.
    const float step = std::clamp(targetX - tray.x, -0.12f, 0.12f);
    // On the character, clear of the power-up button.
    const engine::Vector3 at = cam->WorldToScreenPoint({tray.x + step, tray.y + 1.2f, 0.0f});
    return engine::Vector2{at.x, at.y};
}

} // namespace testing_support
