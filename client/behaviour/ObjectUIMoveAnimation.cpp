/*
 * Start derives both end points from the object's placed position, and Update heads for one of
 * them until it is close enough to turn.
 */
#include "client/behaviour/ObjectUIMoveAnimation.hpp"

#include "client/behaviour/Motion.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Time.hpp"
#include "platform/ui/RectTransform.hpp"

namespace {
// In squared units: the turn comes within about 0.32 units of the target.
constexpr float kTurnDistanceSquared = 0.1f;
}

void ObjectUIMoveAnimation::Start() {
    rectTransform = ui::RectTransform::Of(gameObject());
    if (!rectTransform) return;
    posisiAwal = rectTransform->anchoredPosition;
    // From (10, 0) with a distance of 25, the end point is (35, 0), or (10, -25) when vertical.
    const engine::Vector2 direction = isVertical ? engine::Vector2{0, -1} : engine::Vector2{1, 0};
    posisiAkhir = posisiAwal + direction * jarakGerak;
}

void ObjectUIMoveAnimation::Update() {
    ui::RectTransform* rect = rectTransform.Get();
    if (!rect) return;
    const engine::Vector2 target = bergerakKeKanan ? posisiAkhir : posisiAwal;
    // A long frame stops exactly on the target, never past it.
    rect->anchoredPosition = behaviour::MoveTowards(rect->anchoredPosition, target, kecepatan * engine::Time::deltaTime());
    const engine::Vector2 left = target - rect->anchoredPosition;
    if (engine::Vector2::Dot(left, left) < kTurnDistanceSquared) bergerakKeKanan = !bergerakKeKanan;
}
