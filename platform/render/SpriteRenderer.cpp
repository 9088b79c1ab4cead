/*
 * Keeps one process-wide list of live sprite renderers and answers two questions from it: in what
 * order to draw them and which have entered or left the camera's view. Construction and
 * destruction maintain the list, and each query filters it by the engine that was current when the
 * renderer was built. Drawing, isVisible and the callback pass share the same active-and-enabled
 * test, and the latter two also share one box-overlap test.
 */
#include "platform/render/SpriteRenderer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engine/ScriptGuard.hpp"
#include "platform/engine/Camera.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Mathf.hpp"
#include "platform/render/AnimationPhase.hpp"
#include "platform/engine/SortingLayers.hpp"

namespace render {
namespace {
// Non-owning pointers for the renderers of every engine, in construction order. The local static
// is built on first use, so a renderer made during static initialisation still finds it ready.
std::vector<SpriteRenderer*>& All() {
    static std::vector<SpriteRenderer*> all;
    return all;
}
uint64_t gNextCreation = 1;

// Edges count as overlap: spans 0 to 1 and 1 to 2 touch at 1 and pass.
bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
    return a.x <= b.xMax() && b.x <= a.xMax() && a.y <= b.yMax() && b.y <= a.yMax();
}

bool VisibleTo(const SpriteRenderer& r, const engine::Camera* cam) {
    if (!cam || r.sprite.empty() || r.isDestroyPending() || !r.isActiveAndEnabled()) return false;
    const engine::Vector3 c = cam->transform()->position();
    // orthographicSize is half the view's height: size 5 with aspect 2 gives a box 20 wide and 10
    // high.
    const float halfH = cam->orthographicSize, halfW = cam->orthographicSize * cam->aspect();
    return Overlaps(r.bounds(), engine::Rect{c.x - halfW, c.y - halfH, halfW * 2.0f, halfH * 2.0f});
}
} // namespace

SpriteRenderer::SpriteRenderer() : owner_(engine::Engine::Current()), creationOrder_(gNextCreation++) {
    All().push_back(this);
    AnimationPhase::EnsureHooks();
}

SpriteRenderer::~SpriteRenderer() {
    auto& all = All();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

int SpriteRenderer::sortingLayerID() const { return engine::SortingLayers::DrawIndexOf(sortingLayerName); }

engine::Rect SpriteRenderer::bounds() const {
    const engine::Transform* t = transform();
    const engine::Vector3 p = t->position();
    const engine::Vector3 s = t->lossyScale();
    // A mirrored object has a negative scale; the absolute value keeps the half extents positive.
    const float halfW = std::fabs(size.x * s.x) * 0.5f, halfH = std::fabs(size.y * s.y) * 0.5f;
    const float rad = t->rotationZ() * engine::Mathf::Deg2Rad;
    const float cs = std::fabs(std::cos(rad)), sn = std::fabs(std::sin(rad));
    // Half extents of the upright box that encloses the turned one: 2 by 1 turned 90 degrees
    // becomes 1 by 2.
    const float extX = halfW * cs + halfH * sn, extY = halfW * sn + halfH * cs;
    return {p.x - extX, p.y - extY, extX * 2.0f, extY * 2.0f};
}

bool SpriteRenderer::isVisible() const { return VisibleTo(*this, engine::Camera::main()); }

std::vector<SpriteRenderer*> SpriteRenderer::ActiveInDrawOrder() {
    std::vector<SpriteRenderer*> out;
    ActiveInDrawOrder(out);
    return out;
}

void SpriteRenderer::ActiveInDrawOrder(std::vector<SpriteRenderer*>& out) {
    out.clear();
    const engine::Engine* current = engine::Engine::Current();
    for (SpriteRenderer* r : All())
        if (r->owner_ == current && !r->isDestroyPending() && r->isActiveAndEnabled()) out.push_back(r);
    // The creation number is unique, so no two renderers tie and the unstable sort still gives the
    // same order every frame.
    std::sort(out.begin(), out.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
        const int la = a->sortingLayerID(), lb = b->sortingLayerID();
        if (la != lb) return la < lb;
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->creationOrder_ < b->creationOrder_;
    });
}

void SpriteRenderer::UpdateVisibility() {
    const engine::Engine* current = engine::Engine::Current();
    bool anyWatched = false;
    for (const SpriteRenderer* r : All())
        if (r->owner_ == current && (r->onBecameVisible || r->onBecameInvisible)) anyWatched = true;
    if (!anyWatched) return;
    const engine::Camera* cam = engine::Camera::main();
    // Callbacks may create or destroy renderers: walk by handle over a snapshot
    // of the count, re-reading the list each step.
    const size_t count = All().size();
    for (size_t i = 0; i < count && i < All().size(); ++i) {
        engine::Handle<SpriteRenderer> h(All()[i]);
        SpriteRenderer* r = h.Get();
        if (!r || r->owner_ != current || (!r->onBecameVisible && !r->onBecameInvisible)) continue;
        const bool visible = VisibleTo(*r, cam);
        if (visible == r->watchedVisible_) continue;
        // Stored before the callback, which may destroy the renderer; r is not touched afterwards.
        // The flag starts false, so a renderer first seen in view fires onBecameVisible, while one
        // first seen out of view fires nothing.
        r->watchedVisible_ = visible;
        if (visible && r->onBecameVisible) engine::ScriptGuard::Call(r, "onBecameVisible", r->onBecameVisible);
        else if (!visible && r->onBecameInvisible) engine::ScriptGuard::Call(r, "onBecameInvisible", r->onBecameInvisible);
    }
}

} // namespace render
