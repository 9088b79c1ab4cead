/*
 * Turns drag positions into tray positions. Start works out how far the tray may move from the
 * middle, and OnDrag clamps to that. Without a main camera at start, drags do nothing.
 */
#include "client/games/catch/CatchMovement.hpp"

#include <algorithm>

#include "platform/engine/Camera.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Screen.hpp"
#include "platform/render/SpriteRenderer.hpp"

void CatchMovement::Start() {
    _cam = engine::Camera::main();
    if (!_cam) return;
    const float edge = _cam->ScreenToWorldPoint({static_cast<float>(engine::Screen::width()),
                                                 static_cast<float>(engine::Screen::height()), 0.0f})
                           .x;
    const auto* art = GetComponent<render::SpriteRenderer>();
    // With the edge at 2.8 and art 1.8 wide, the tray may go 1.9 either way.
    _maxWidth = edge - (art ? art->bounds().width * 0.5f : 0.0f);
}

void CatchMovement::OnDrag(engine::PointerEventData& eventData) {
    if (!_cam || !nampanTransform) return;
    _rawPos = eventData.position;
    const engine::Vector3 world = _cam->ScreenToWorldPoint({_rawPos.x, _rawPos.y, 0.0f});
    // Art wider than the screen gives a negative limit, and std::clamp needs its low bound no
    // higher than its high one. Zero holds the tray in the middle.
    const float reach = std::max(_maxWidth, 0.0f);
    _targetPos = {std::clamp(world.x, -reach, reach), kTrayY};
    nampanTransform->SetPosition({_targetPos.x, _targetPos.y, 0.0f});
}
