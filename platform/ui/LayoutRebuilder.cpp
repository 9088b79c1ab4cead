/*
 * Sizes and places UI trees from a shared list of registered controllers. EnsureFramePass and
 * RebuildAll gather the roots and run a Pass on each, while Rebuild starts from the root above one
 * object. Within a pass, sizes are measured from the leaves up and then assigned from the root
 * down, one axis at a time. All of it works on one State, whose running flag turns nested requests
 * into no-ops.
 */
#include "platform/ui/LayoutRebuilder.hpp"

#include <algorithm>
#include <utility>

#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/ui/ContentSizeFitter.hpp"
#include "platform/ui/LayoutGroup.hpp"
#include "platform/ui/LayoutUtility.hpp"

namespace ui {
namespace {

struct State {
    // Not owned; a controller must unregister before it dies.
    std::vector<engine::Component*> controllers;
    std::vector<std::pair<int, engine::GameObject*>> roots; // (depth, object), reused
    uint64_t lastFrame = 0;
    // Tells a pass made in frame 0 from no pass at all, since lastFrame starts at 0.
    bool passedThisFrame = false;
    bool running = false;
};
State& S() {
    static State s;
    return s;
}

template <class T>
T* Active(const engine::GameObject* go) {
    for (const auto& c : go->components())
        if (auto* t = dynamic_cast<T*>(c.get()); t && t->isActiveAndEnabled() && !t->isDestroyPending()) return t;
    return nullptr;
}

bool IsRoot(const engine::GameObject* go) {
    const engine::Transform* parent = go->transform()->parent();
    return !parent || !Active<LayoutGroup>(parent->gameObject());
}

engine::GameObject* RootOf(engine::GameObject* go) {
    while (!IsRoot(go)) go = go->transform()->parent()->gameObject();
    return go;
}

int Depth(const engine::GameObject* go) {
    int d = 0;
    for (const engine::Transform* t = go->transform()->parent(); t; t = t->parent()) ++d;
    return d;
}

void CalcInputs(engine::GameObject* go, Axis axis) {
    LayoutGroup* group = Active<LayoutGroup>(go);
    if (!group) return;
    group->CollectChildren();
    // Children go first, because the group's own totals may be built from theirs. The descent ends
    // at an object without an active group; controllers below it belong to roots of their own.
    for (RectTransform* child : group->rectChildren()) CalcInputs(child->gameObject(), axis);
    group->CalculateLayoutInput(axis);
}

void SetLayout(engine::GameObject* go, Axis axis) {
    // The fitter resizes the object before its group arranges the children, so they are placed in
    // the fitted rectangle.
    if (ContentSizeFitter* fitter = Active<ContentSizeFitter>(go)) {
        if (RectTransform* rt = RectTransform::Of(go)) {
            const FitMode mode = axis == Axis::Horizontal ? fitter->horizontalFit : fitter->verticalFit;
            if (mode == FitMode::MinSize) rt->SetSizeWithCurrentAnchors(axis, LayoutUtility::GetMinSize(*rt, axis));
            else if (mode == FitMode::PreferredSize) rt->SetSizeWithCurrentAnchors(axis, LayoutUtility::GetPreferredSize(*rt, axis));
        }
    }
    LayoutGroup* group = Active<LayoutGroup>(go);
    if (!group) return;
    group->SetLayout(axis);
    for (RectTransform* child : group->rectChildren()) SetLayout(child->gameObject(), axis);
}

void Pass(engine::GameObject* root) {
    for (Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        CalcInputs(root, axis);
        SetLayout(root, axis);
    }
}

// The layout roots (under `under`, itself excluded, when given), shallowest first.
void CollectRoots(const engine::GameObject* under) {
    auto& s = S();
    s.roots.clear();
    for (engine::Component* c : s.controllers) {
        if (!c->isActiveAndEnabled() || c->isDestroyPending()) continue;
        engine::GameObject* go = c->gameObject();
        if (!IsRoot(go)) continue;
        if (under && (go == under || !go->transform()->IsChildOf(under->transform()))) continue;
        // An object with both a group and a fitter has two controllers in the list but needs one
        // pass.
        const bool seen = std::any_of(s.roots.begin(), s.roots.end(), [go](const auto& r) { return r.second == go; });
        if (!seen) s.roots.emplace_back(Depth(go), go);
    }
    // Outer roots may resize the objects that deeper roots sit in, so the deeper ones must wait.
    std::sort(s.roots.begin(), s.roots.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

void RunRoots() {
    // A pass may not add or remove controllers, but guard by index anyway.
    auto& s = S();
    for (size_t i = 0; i < s.roots.size(); ++i) Pass(s.roots[i].second);
}

} // namespace

void LayoutRebuilder::EnsureFramePass() {
    auto& s = S();
    engine::Engine* e = engine::Engine::Current();
    if (!e) return;
    if (s.passedThisFrame && s.lastFrame == e->frameCount()) return;
    s.lastFrame = e->frameCount();
    s.passedThisFrame = true;
    RebuildAll();
}

void LayoutRebuilder::RebuildAll() {
    auto& s = S();
    if (s.running) return;
    s.running = true;
    CollectRoots(nullptr);
    RunRoots();
    s.running = false;
}

// Leaves lastFrame and passedThisFrame alone, so EnsureFramePass can still run its own pass in the
// same frame.
void LayoutRebuilder::Rebuild(engine::GameObject* go) {
    auto& s = S();
    if (!go || s.running) return;
    s.running = true;
    engine::GameObject* root = RootOf(go);
    Pass(root);
    // The pass above stops at objects without a group, so layout trees nested further down are run
    // here.
    CollectRoots(root);
    RunRoots();
    s.running = false;
}

void LayoutRebuilder::Register(engine::Component* controller) {
    auto& list = S().controllers;
    if (std::find(list.begin(), list.end(), controller) == list.end()) list.push_back(controller);
}

void LayoutRebuilder::Unregister(engine::Component* controller) {
    auto& s = S();
    s.controllers.erase(std::remove(s.controllers.begin(), s.controllers.end(), controller), s.controllers.end());
    // Lets the next controller to register get a pass even when the frame number matches
    // lastFrame.
    if (s.controllers.empty()) s.passedThisFrame = false;
}

} // namespace ui
