/*
 * Turns a touch into a direction and a deflection. A press moves the background under the finger,
 * and each drag is then measured from that background's centre, so the press has to come first.
 * Release puts the background back at the place stored in Start.
 */
#include "client/games/shooter/ShtJoystick.hpp"

#include "platform/engine/EventData.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"

void ShtJoystick::Start() {
    if (!background || !handle) return;
    _defaultPos = background->anchoredPosition;
    for (ui::RectTransform* rect : {background.Get(), handle.Get()}) {
        rect->pivot = {0.5f, 0.5f};
    }
    // With pivot and anchors centred, an anchored position of zero puts the handle in the middle
    // of the background.
    handle->anchorMin = handle->anchorMax = {0.5f, 0.5f};
    handle->anchoredPosition = {};
}

void ShtJoystick::OnPointerDown(engine::PointerEventData& e) {
    if (background && baseRect) {
        engine::Vector2 local;
        if (baseRect->ScreenPointToLocalPoint(e.position, local)) {
            const engine::Rect box = baseRect->rect();
            const engine::Vector2 size{box.width, box.height};
            const engine::Vector2 anchor = background->anchorMax;
            const engine::Vector2 pivot = baseRect->pivot;
            // The local point counts from the pivot of baseRect, the anchored position from the
            // anchor. With width 400, pivot 0.5 and anchor 0, a local x of -50 becomes -50 - 0 +
            // 200 = 150.
            background->anchoredPosition = {local.x - anchor.x * size.x + pivot.x * size.x,
                                            local.y - anchor.y * size.y + pivot.y * size.y};
        } else {
            background->anchoredPosition = {};
        }
    }
    // Only the deflection is cleared; input keeps its value until the first drag.
    _sqrMagni = 0.0f;
    isPointerDown = true;
}

void ShtJoystick::OnDrag(engine::PointerEventData& e) {
    if (!background) return;
    const engine::Rect box = background->rect();
    _radius = engine::Vector2{box.width, box.height} * 0.5f;
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    const engine::Vector2 centre = background->ScreenPosition();
    if (_radius.x <= 0.0f || _radius.y <= 0.0f || scale <= 0.0f) return;
    // The radius is in canvas units and the finger in screen pixels, so the scale joins them:
    // radius 100 at scale 2 puts a finger 100 pixels to the right at 0.5.
    _joyPos = {(e.position.x - centre.x) / (_radius.x * scale), (e.position.y - centre.y) / (_radius.y * scale)};
    const float length = _joyPos.magnitude();
    input = length <= 1e-5f ? engine::Vector2{} : _joyPos * (1.0f / length);
    _sqrMagni = _joyPos.sqrMagnitude();
    if (_sqrMagni > 0.0f && handle) {
        // Beyond the rim the handle stays on it: a raw (1.2, 1.6) shows at (0.6, 0.8), while
        // _sqrMagni keeps the full 4.
        const engine::Vector2 shown = _sqrMagni <= 1.0f ? _joyPos : input;
        handle->anchoredPosition = {shown.x * _radius.x, shown.y * _radius.y};
    }
}

void ShtJoystick::OnPointerUp(engine::PointerEventData&) {
    if (background) background->anchoredPosition = _defaultPos;
    if (resetOnUp) input = {};
    if (handle) handle->anchoredPosition = {};
    isPointerDown = false;
    _sqrMagni = 0.0f;
}
