/*
 * Flattens the object tree under one canvas into a list of draw items. Collect first works out
 * what the canvas takes from the objects above it (group alpha, rotation and mask rectangle) and
 * hands that to Walk. Walk goes down depth first, adds each object's own share and appends one
 * item per live graphic. Inherited travels by value, so a change reaches an object's children but
 * not its siblings, while Context is shared by the whole walk.
 */
#include "platform/ui/DrawList.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/RectMask2D.hpp"
#include "platform/ui/RectTransform.hpp"

namespace ui {
namespace {

struct Context {
    std::vector<DrawItem>& out;
    float pixelsPerUnit;
};

struct Inherited {
    float alpha = 1.0f;
    float rotation = 0.0f;
    bool clipped = false;
    engine::Rect clip;
};

// Rectangles that do not meet give a size of 0 instead of a negative one: spans 0 to 10 and 20 to
// 30 give x0 = 20, x1 = 10 and a width of 0.
engine::Rect Intersect(const engine::Rect& a, const engine::Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void Walk(const engine::GameObject* go, const RectFrame& frame, Inherited state, bool isStart, Context& ctx) {
    if (!go->activeInHierarchy() || go->isDestroyPending()) return;
    // The starting canvas skips this test; otherwise one with overrideSorting would leave itself
    // out.
    if (!isStart)
        if (const Canvas* nested = go->GetComponent<Canvas>())
            if (!nested->enabled() || nested->overrideSorting) return;
    state.rotation += go->transform()->localEulerAngles.z;
    for (const auto& c : go->components()) {
        const auto* g = dynamic_cast<const CanvasGroup*>(c.get());
        if (!g || !g->enabled() || g->isDestroyPending()) continue;
        const float a = std::clamp(g->alpha, 0.0f, 1.0f);
        // Groups are read before the graphics, so a group also fades its own object. Under an
        // inherited alpha of 0.5, a group at 0.5 gives 0.25, or 0.5 with ignoreParentGroups.
        state.alpha = g->ignoreParentGroups ? a : state.alpha * a;
    }
    const engine::Rect screen = frame.ToScreenRect();
    for (const auto& c : go->components()) {
        const auto* g = dynamic_cast<const Graphic*>(c.get());
        if (!g || !g->enabled() || g->isDestroyPending()) continue;
        DrawItem item;
        item.graphic = g;
        item.screenRect = screen;
        item.rotationZ = state.rotation;
        item.pivot = frame.pivot;
        item.scale = ctx.pixelsPerUnit * std::fabs(frame.scale.y);
        item.color = Multiply(g->color, g->rendererColor);
        item.color.a *= state.alpha;
        item.clipped = state.clipped;
        item.clipRect = state.clip;
        ctx.out.push_back(item);
    }
    bool masks = false;
    for (const auto& c : go->components())
        if (const auto* m = dynamic_cast<const RectMask2D*>(c.get()); m && m->enabled() && !m->isDestroyPending()) masks = true;
    // Applied after this object's items were added, so a mask clips the children and not the
    // graphics beside it.
    if (masks) {
        state.clip = state.clipped ? Intersect(state.clip, screen) : screen;
        state.clipped = true;
    }
    for (const engine::Transform* child : go->transform()->children()) {
        const RectTransform* rt = RectTransform::Of(child->gameObject());
        // A child without a RectTransform passes its parent's frame on unchanged.
        const RectFrame cf = rt ? frame.Child(*rt, {child->localScale.x, child->localScale.y}) : frame;
        Walk(child->gameObject(), cf, state, false, ctx);
    }
}

} // namespace

void DrawList::Collect(const Canvas& canvas, std::vector<DrawItem>& out) {
    out.clear();
    const engine::GameObject* go = canvas.gameObject();
    Inherited state;
    // A nested canvas drawn on its own keeps what its parents give it.
    const engine::Transform* parent = go->transform()->parent();
    if (parent) {
        state.alpha = CanvasGroup::EffectiveAlpha(parent->gameObject());
        // Starts at the parent because Walk adds the canvas's own angle.
        for (const engine::Transform* t = parent; t; t = t->parent()) state.rotation += t->localEulerAngles.z;
        for (const engine::Transform* t = parent; t; t = t->parent()) {
            for (const auto& c : t->gameObject()->components())
                if (const auto* m = dynamic_cast<const RectMask2D*>(c.get()); m && m->enabled()) {
                    const engine::Rect r = RectTransform::FrameOf(t).ToScreenRect();
                    state.clip = state.clipped ? Intersect(state.clip, r) : r;
                    state.clipped = true;
                }
        }
    }
    // Pixels per canvas unit, also for a world canvas seen through a camera.
    const Canvas* root = canvas.rootCanvas();
    // Maps two points one canvas unit apart: if they land at x = 100 and x = 102.5, the scale is
    // 2.5.
    Context ctx{out, std::fabs(root->CanvasToScreen({1, 0}).x - root->CanvasToScreen({0, 0}).x)};
    Walk(go, RectTransform::FrameOf(go->transform()), state, true, ctx);
}

} // namespace ui
