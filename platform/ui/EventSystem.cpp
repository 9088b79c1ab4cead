/*
 * Turns touches into pointer events on game objects and keeps the selected object. ProcessInput
 * runs as an input-phase hook and feeds each touch to PointerDown, PointerMove or PointerUp, which
 * keep one PointerState per held pointer. A press raycasts the screen, climbs from the hit to the
 * nearest object that takes the event, and remembers the press and drag targets for later calls.
 * Execute delivers each event and may run code that presses or releases pointers, so states are
 * looked up again afterwards. The scripting helpers at the end drive the same three methods under
 * a pointer id of their own.
 */
#include "platform/ui/EventSystem.hpp"
#include "platform/ui/ScrollRect.hpp"

#include <algorithm>

#include "platform/engine/ScriptGuard.hpp"
#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Input.hpp"
#include "platform/engine/Log.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/CanvasGroup.hpp"
#include "platform/ui/Graphic.hpp"
#include "platform/ui/InputField.hpp"
#include "platform/ui/PointerEventFilter.hpp"
#include "platform/ui/RectMask2D.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/Selectable.hpp"
#include "platform/ui/Text.hpp"

namespace ui {

using engine::GameObject;
using engine::Rect;
using engine::Vector2;

namespace {

// Holds the one instance as a handle, so nobody keeps a bare pointer to an event system that has
// been destroyed.
engine::Handle<EventSystem>& Current() {
    static engine::Handle<EventSystem> h;
    return h;
}

// The id exists only so that RemoveWorldRaycaster can find the entry again.
struct WorldRaycasterEntry {
    int id;
    EventSystem::WorldRaycaster fn;
};
// Shared by the whole program and not tied to an EventSystem, so entries outlast the instance. The
// order is that of registration, and RaycastAt tries them in it.
std::vector<WorldRaycasterEntry>& WorldRaycasters() {
    static std::vector<WorldRaycasterEntry> list;
    return list;
}
int gNextRaycasterId = 1;

template <class T>
T* EnabledComponent(const GameObject* go) {
    // Returns the first match in component order. It looks at the component's own enabled flag,
    // not at whether the object is active.
    for (const auto& c : go->components())
        if (auto* t = dynamic_cast<T*>(c.get()); t && t->enabled() && !t->isDestroyPending()) return t;
    return nullptr;
}

// One live component that takes the kind is enough; a disabled one does not make its object a
// handler.
bool TakesKind(const GameObject* go, unsigned kind) {
    for (const auto& c : go->components())
        if (c->isActiveAndEnabled() && !c->isDestroyPending() && (HandledPointerEvents(*c) & kind)) return true;
    return false;
}

// The first object from `go` up that takes `kind`.
GameObject* FindHandler(GameObject* go, unsigned kind) {
    // A null start gives null, so callers can pass a raycast that hit nothing.
    for (engine::Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (TakesKind(t->gameObject(), kind)) return t->gameObject();
    return nullptr;
}

// Rectangles that do not meet give width or height 0, never a negative size: spans 0 to 5 and 8 to
// 12 give x0 = 8, x1 = 5 and width 0.
Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Gathers the masks met on the way down. The separate flag tells "no mask yet", which allows every
// point, from masks whose overlap is empty.
struct Clip {
    bool active = false;
    Rect rect;
    void Add(const Rect& r) {
        rect = active ? Intersect(rect, r) : r;
        active = true;
    }
    bool Allows(Vector2 p) const { return !active || rect.Contains(p); }
};

// Finds the topmost hit by going through the tree in the reverse of the draw order: the last child
// first, the object's own graphics at the end. The blocks and clip arguments are copies, so what
// one branch adds does not leak into the next. The first hit ends the search.
GameObject* Visit(GameObject* go, const RectFrame& frame, bool blocks, Clip clip, Vector2 screen, bool isStart) {
    if (!go->activeInHierarchy() || go->isDestroyPending()) return nullptr;
    // The starting canvas is exempt, or one with overrideSorting could never be hit.
    if (!isStart)
        if (const Canvas* nested = go->GetComponent<Canvas>())
            if (!nested->enabled() || nested->overrideSorting) return nullptr; // hidden, or raycast as its own canvas
    for (const auto& c : go->components()) {
        const auto* g = dynamic_cast<const CanvasGroup*>(c.get());
        if (!g || !g->enabled() || g->isDestroyPending()) continue;
        // A group with ignoreParentGroups starts afresh: under a parent that blocks nothing, it
        // can make its own branch hittable again.
        blocks = g->ignoreParentGroups ? g->blocksRaycasts : (blocks && g->blocksRaycasts);
    }
    // This also bounds the object's own graphics, but changes nothing there, as they are tested
    // against the same rectangle.
    if (EnabledComponent<RectMask2D>(go)) clip.Add(frame.ToScreenRect());
    const auto& children = go->transform()->children();
    // The index is tested before it is lowered, so the loop ends cleanly at 0 and does not run for
    // an object without children.
    for (size_t i = children.size(); i-- > 0;) {
        engine::Transform* ct = children[i];
        const RectTransform* rt = RectTransform::Of(ct->gameObject());
        const RectFrame cf = rt ? frame.Child(*rt, {ct->localScale.x, ct->localScale.y}) : frame;
        if (GameObject* hit = Visit(ct->gameObject(), cf, blocks, clip, screen, false)) return hit;
    }
    // Tested only after the children, because a group further down may have switched blocking back
    // on for its own branch.
    if (!blocks || !clip.Allows(screen)) return nullptr;
    for (const auto& c : go->components()) {
        const auto* g = dynamic_cast<const Graphic*>(c.get());
        if (!g || !g->enabled() || g->isDestroyPending() || !g->raycastTarget) continue;
        // The rectangle is tested first; the graphic is then asked whether it accepts that point.
        if (frame.ToScreenRect().Contains(screen) && g->IsRaycastLocationValid(screen)) return go;
    }
    return nullptr;
}

// Relies on Down, Up and Click being 0, 1 and 2 in Call. The three drag calls share one kind, so a
// component takes all of them or none.
unsigned KindOf(int call) {
    switch (call) {
    case 0: return PointerEvents::Down;
    case 1: return PointerEvents::Up;
    case 2: return PointerEvents::Click;
    default: return PointerEvents::Drag;
    }
}

// Compares names from the object upwards, taking the path from its last part. For "Panel/Ok" the
// object must be named "Ok" and its parent "Panel"; what stands above does not matter. Running out
// of parents before the path is used up is a mismatch.
bool PathEndsWith(const GameObject* go, std::string_view path) {
    const engine::Transform* t = go->transform();
    while (!path.empty()) {
        const size_t slash = path.rfind('/');
        const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
        if (!t || t->gameObject()->name != last) return false;
        t = t->parent();
        if (slash == std::string_view::npos) break;
        path = path.substr(0, slash);
    }
    return true;
}

} // namespace

// ---- the run's instance -----------------------------------------------------

EventSystem* EventSystem::current() { return Current().Get(); }

EventSystem* EventSystem::EnsureCurrent() {
    if (EventSystem* es = current()) return es;
    // Without a running engine there is nothing to attach to, so callers must expect null.
    if (!engine::Engine::Current()) return nullptr;
    GameObject* go = GameObject::Create("EventSystem");
    // Kept across scene loads, so the instance and the pointers it tracks are not lost with a
    // scene.
    GameObject::DontDestroyOnLoad(go);
    EventSystem* es = go->AddComponent<EventSystem>();
    // Claimed now: inside a construction scope Awake comes later.
    Current() = es;
    return es;
}

void EventSystem::Awake() {
    if (EventSystem* other = current(); other && other != this) {
        engine::Log::Warning("A second EventSystem destroys itself; the first one stays");
        GameObject::Destroy(gameObject());
        // Leaves before the hook is added, so a second instance does not process the same touches
        // again.
        return;
    }
    Current() = this;
    if (engine::Engine* e = engine::Engine::Current()) hookId_ = e->AddHook(engine::FramePhase::Input, [this] { ProcessInput(); });
}

void EventSystem::OnDestroy() {
    if (hookId_ != 0)
        if (engine::Engine* e = engine::Engine::Current()) e->RemoveHook(hookId_);
    hookId_ = 0;
    // Only the registered instance clears the handle; a second one that destroys itself must leave
    // the first in place.
    if (current() == this) Current().Reset();
}

// ---- selection -----------------------------------------------------------------

void EventSystem::SetSelectedGameObject(GameObject* go) {
    // OnDeselect and OnSelect run while the flag is set, so a handler that tries to change the
    // selection is refused instead of nesting one change inside another.
    if (selecting_) {
        engine::Log::Warning("SetSelectedGameObject while the selection is changing; ignored");
        return;
    }
    GameObject* old = selected_.Get();
    if (old == go) return;
    selecting_ = true;
    // Stored before the handlers run, so they already see the new selection.
    selected_ = go;
    // Disabled widgets are told too, so one that was switched off while selected still learns that
    // it lost the selection. OnSelect below goes to active ones only.
    if (old)
        for (const auto& c : old->components())
            if (auto* s = dynamic_cast<Selectable*>(c.get()); s && !s->isDestroyPending()) s->OnDeselect();
    // Asks the handle again because an OnDeselect handler may have destroyed the new object.
    if (go && selected_.Get() == go)
        for (const auto& c : go->components())
            if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->isActiveAndEnabled()) s->OnSelect();
    selecting_ = false;
}

void EventSystem::DeselectIfSelectionChanged(GameObject* hit) {
    GameObject* selected = selected_.Get();
    if (!selected) return;
    // The nearest active widget from the hit upwards. Touching a label inside the selected button
    // finds the button and keeps the selection; touching empty space finds none and clears it.
    GameObject* widget = nullptr;
    for (engine::Transform* t = hit ? hit->transform() : nullptr; t && !widget; t = t->parent())
        for (const auto& c : t->gameObject()->components())
            if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->isActiveAndEnabled()) {
                widget = t->gameObject();
                break;
            }
    if (widget != selected) SetSelectedGameObject(nullptr);
}

// ---- raycasts ------------------------------------------------------------------

GameObject* EventSystem::RaycastCanvas(const Canvas& canvas, Vector2 screen) {
    GameObject* go = canvas.gameObject();
    const engine::Transform* parent = go->transform()->parent();
    // A nested canvas drawn on its own still sits under its parents' groups and masks.
    const bool blocks = parent ? CanvasGroup::BlocksRaycasts(parent->gameObject()) : true;
    // Collects only the masks above the canvas; Visit adds those from the canvas down.
    Clip clip;
    for (const engine::Transform* t = parent; t; t = t->parent())
        if (EnabledComponent<RectMask2D>(t->gameObject())) clip.Add(RectTransform::FrameOf(t).ToScreenRect());
    return Visit(go, RectTransform::FrameOf(go->transform()), blocks, clip, screen, true);
}

GameObject* EventSystem::RaycastUI(Vector2 screen) {
    // The list runs from back to front, so the loop below starts at its end to ask the frontmost
    // canvas first.
    Canvas::CollectActiveCanvasesInDrawOrder(canvasScratch_);
    for (size_t i = canvasScratch_.size(); i-- > 0;)
        if (GameObject* hit = RaycastCanvas(*canvasScratch_[i], screen)) return hit;
    return nullptr;
}

GameObject* EventSystem::RaycastAt(Vector2 screen) {
    // UI wins over the world: the world raycasters are asked only when no canvas was hit.
    if (GameObject* hit = RaycastUI(screen)) return hit;
    const auto& raycasters = WorldRaycasters();
    for (size_t i = 0; i < raycasters.size(); ++i)
        if (raycasters[i].fn)
            if (GameObject* hit = raycasters[i].fn(screen)) return hit;
    return nullptr;
}

// Looks the finger up among the current touches, so an id without a touch gives false. Only UI
// counts; the world raycasters are not asked.
bool EventSystem::IsPointerOverGameObject(int pointerId) {
    EventSystem* es = current();
    if (!es) return false;
    for (const engine::Touch& t : engine::Input::touches())
        if (t.fingerId == pointerId) return es->RaycastUI(t.position) != nullptr;
    return false;
}

int EventSystem::AddWorldRaycaster(WorldRaycaster raycaster) {
    const int id = gNextRaycasterId++;
    WorldRaycasters().push_back({id, std::move(raycaster)});
    return id;
}

void EventSystem::RemoveWorldRaycaster(int id) {
    auto& list = WorldRaycasters();
    // An unknown id leaves the list as it was.
    list.erase(std::remove_if(list.begin(), list.end(), [id](const WorldRaycasterEntry& e) { return e.id == id; }), list.end());
}

// ---- routing ---------------------------------------------------------------------

bool EventSystem::Execute(GameObject* go, Call call, engine::PointerEventData& e) {
    // Callers pass targets straight from handles, so null is normal here and simply means that
    // nobody handled the event.
    if (!go || go->isDestroyPending() || !go->activeInHierarchy()) return false;
    const unsigned kind = KindOf(static_cast<int>(call));
    bool handled = false;
    const auto& comps = go->components();
    // Fixed before any handler runs: a component added by a handler does not get this event. The
    // second bound in the loop covers a list that has become shorter.
    const size_t count = comps.size();
    for (size_t i = 0; i < count && i < comps.size(); ++i) {
        engine::Component* c = comps[i].get();
        if (!c->isActiveAndEnabled() || c->isDestroyPending() || !(HandledPointerEvents(*c) & kind)) continue;
        // Says only that a component takes this kind of event. Whether a click had an effect is
        // told by e.used.
        handled = true;
        switch (call) {
        case Call::Down: engine::ScriptGuard::Call(c, "OnPointerDown", [&] { c->OnPointerDown(e); }); break;
        case Call::Up: engine::ScriptGuard::Call(c, "OnPointerUp", [&] { c->OnPointerUp(e); }); break;
        case Call::Click:
            engine::ScriptGuard::Call(c, "OnPointerClick", [&] { c->OnPointerClick(e); });
            // Widgets mark a click they act on; any other taker counts as acting.
            if (!dynamic_cast<Selectable*>(c)) e.used = true;
            break;
        case Call::BeginDrag: engine::ScriptGuard::Call(c, "OnBeginDrag", [&] { c->OnBeginDrag(e); }); break;
        case Call::Drag: engine::ScriptGuard::Call(c, "OnDrag", [&] { c->OnDrag(e); }); break;
        case Call::EndDrag: engine::ScriptGuard::Call(c, "OnEndDrag", [&] { c->OnEndDrag(e); }); break;
        }
    }
    return handled;
}

// One active drag taker whose filter declines the threshold is enough to drop it for the whole
// object; without such a filter the threshold applies.
bool EventSystem::DragUsesThreshold(GameObject* go) const {
    for (const auto& c : go->components())
        if (const auto* f = dynamic_cast<const PointerEventFilter*>(c.get());
            f && c->isActiveAndEnabled() && (HandledPointerEvents(*c) & PointerEvents::Drag) && !f->UsesDragThreshold())
            return false;
    return true;
}

// A released slot keeps its old id, so the down flag must be tested as well. The pointer refers to
// a slot that handlers can release or reuse, so look it up again after each Execute.
EventSystem::PointerState* EventSystem::FindState(int pointerId) {
    for (auto& s : pointers_)
        if (s.id == pointerId && s.down) return &s;
    return nullptr;
}

EventSystem::PointerState* EventSystem::NewState(int pointerId) {
    for (auto& s : pointers_)
        if (!s.down) {
            // Wipes what the last pointer left behind. The slot does not count as taken until the
            // caller sets down.
            s = PointerState{};
            s.id = pointerId;
            return &s;
        }
    engine::Log::Warning("More pointers held than the event system tracks; the new one is ignored");
    return nullptr;
}

bool EventSystem::IsPointerDown(int pointerId) const {
    for (const auto& s : pointers_)
        if (s.id == pointerId && s.down) return true;
    return false;
}

void EventSystem::PointerDown(int pointerId, Vector2 screen) {
    // A second press with the same id first ends the old one as cancelled: its target gets Up, and
    // EndDrag if it was dragging, but no click.
    if (FindState(pointerId)) PointerUp(pointerId, screen, true);
    PointerState* slot = NewState(pointerId);
    if (!slot) return;
    PointerState& s = *slot;
    s.down = true;
    s.dragging = false;
    s.eligibleForClick = true;
    s.data = engine::PointerEventData{};
    s.data.pointerId = pointerId;
    s.data.position = screen;
    s.data.pressPosition = screen;

    // Press and drag targets are both sought from this one hit and may differ: on a button inside
    // a scrolling list, the button can take the press and the list the drag.
    GameObject* hit = RaycastAt(screen);
    DeselectIfSelectionChanged(hit);
    GameObject* press = FindHandler(hit, PointerEvents::Down);
    if (press) {
        s.press = press;
        s.data.pointerPress = press;
        Execute(press, Call::Down, s.data);
    } else {
        // Nothing takes Down, so the nearest click taker is remembered instead. It gets no Down
        // call, but PointerUp can still click it.
        press = FindHandler(hit, PointerEvents::Click);
        s.press = press;
        s.data.pointerPress = press;
    }
    // A handler may have released this pointer again.
    PointerState* st = FindState(pointerId);
    if (!st) return;
    GameObject* drag = FindHandler(hit, PointerEvents::Drag);
    st->drag = drag;
    if (drag)
        for (size_t i = 0; i < drag->components().size(); ++i) {
            engine::Component* c = drag->components()[i].get();
            if (auto* f = dynamic_cast<PointerEventFilter*>(c);
                f && c->isActiveAndEnabled() && (HandledPointerEvents(*c) & PointerEvents::Drag))
                engine::ScriptGuard::Call(c, "OnInitializePotentialDrag", [&] { f->OnInitializePotentialDrag(st->data); });
        }
}

void EventSystem::PointerMove(int pointerId, Vector2 screen) {
    PointerState* s = FindState(pointerId);
    if (!s) return;
    // Must come before the position is overwritten, as it is measured from the last one.
    s->data.delta = screen - s->data.position;
    s->data.position = screen;
    const float threshold = pixelDragThreshold;
    // Compares squares to avoid a root. With a threshold of 10, a move of (6, 8) gives 36 + 64 =
    // 100 and just counts. The distance is from the press point, so slow moves add up.
    const bool beyond = (screen - s->data.pressPosition).sqrMagnitude() >= threshold * threshold;
    GameObject* drag = s->drag.Get();
    if (!s->dragging && drag) {
        // Without the threshold, any movement starts the drag.
        const bool start = DragUsesThreshold(drag) ? beyond : s->data.delta != Vector2{};
        if (start) {
            GameObject* press = s->press.Get();
            // When one object takes both press and drag, it gets no early Up and stays eligible
            // for a click on release.
            if (press && press != drag) {
                // The drag takes the pointer over from the pressed widget.
                Execute(press, Call::Up, s->data);
                // The Up handler may have released this pointer; its state is then gone and the
                // drag must not start.
                if (!(s = FindState(pointerId))) return;
                s->press.Reset();
                s->data.pointerPress = nullptr;
                s->eligibleForClick = false;
            }
            s->dragging = true;
            // Remembered for DragScreen and Drag, which report whether a drag began and on what.
            lastDragStarted_ = true;
            lastDragTarget_ = drag;
            Execute(drag, Call::BeginDrag, s->data);
            if (!(s = FindState(pointerId))) return;
        }
    }
    // The move that starts a drag also delivers its first Drag, straight after BeginDrag.
    if (s->dragging && s->data.delta != Vector2{}) Execute(s->drag.Get(), Call::Drag, s->data);
}

void EventSystem::PointerUp(int pointerId, Vector2 screen, bool canceled) {
    PointerState* s = FindState(pointerId);
    if (!s) return;
    // Take the state out first: handlers may press this pointer again.
    PointerState state = *s;
    s->down = false;
    // Clears the slot's targets; from here on only the copy is used, so a new press under this id
    // is not disturbed.
    s->press.Reset();
    s->drag.Reset();
    state.data.delta = screen - state.data.position;
    state.data.position = screen;

    GameObject* press = state.press.Get();
    // Sent on a cancel as well, so a pressed widget does not stay pressed.
    if (press) Execute(press, Call::Up, state.data);
    if (!canceled && state.eligibleForClick && press) {
        GameObject* hit = RaycastAt(screen);
        // The release must lead to the same object as the press. Pressing a button's label and
        // releasing on its icon still clicks; sliding off the button first does not.
        if (FindHandler(hit, PointerEvents::Click) == press) {
            // Cleared because the Down or Up handlers share this data and may have set it;
            // afterwards it speaks for the click alone.
            state.data.used = false;
            if (Execute(press, Call::Click, state.data)) {
                lastClicked_ = press;
                lastClickUsed_ = state.data.used;
            }
        }
    }
    // Comes last, so a dragged object gets its Up, and its click if there is one, before EndDrag.
    if (state.dragging) Execute(state.drag.Get(), Call::EndDrag, state.data);
}

void EventSystem::ProcessInput() {
    // Marks pointers as unseen; those still unmarked after the loop have lost their touch.
    for (auto& s : pointers_) s.seen = false;
    const auto& touches = engine::Input::touches();
    for (size_t i = 0; i < touches.size(); ++i) {
        // A copy, so the values hold even if a handler changes the list of touches.
        const engine::Touch t = touches[i];
        switch (t.phase) {
        case engine::TouchPhase::Began:
            PointerDown(t.fingerId, t.position);
            break;
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary:
            // A finger that has not moved causes no move event.
            if (const PointerState* s = FindState(t.fingerId); s && s->data.position != t.position)
                PointerMove(t.fingerId, t.position);
            break;
        case engine::TouchPhase::Ended:
            // Moves to the final position first, so a last jump can still start or continue a drag
            // before the release.
            PointerMove(t.fingerId, t.position);
            PointerUp(t.fingerId, t.position, false);
            break;
        case engine::TouchPhase::Canceled:
            PointerUp(t.fingerId, t.position, true);
            break;
        }
        // Looked up again after the handlers, so only a pointer that is still held gets marked.
        if (PointerState* s = FindState(t.fingerId)) s->seen = true;
    }
    // A touch that vanished without ending is cancelled.
    for (size_t i = 0; i < pointers_.size(); ++i) {
        PointerState& s = pointers_[i];
        // The scripted pointer has no touch behind it and would otherwise be cancelled here if
        // held over a frame.
        if (s.down && !s.seen && s.id != kScriptedPointerId) PointerUp(s.id, s.data.position, true);
    }
}

// ---- scripting helpers -------------------------------------------------------------

bool EventSystem::ClickAt(Vector2 screen) {
    EventSystem* es = EnsureCurrent();
    if (!es) return false;
    // Cleared so that an earlier click cannot pass for this one.
    es->lastClicked_.Reset();
    es->lastClickUsed_ = false;
    es->PointerDown(kScriptedPointerId, screen);
    es->PointerUp(kScriptedPointerId, screen, false);
    // True only if something was clicked and the click was marked as used; a click that a widget
    // did not act on gives false.
    return es->lastClicked_.IsValid() && es->lastClickUsed_;
}

bool EventSystem::Click(GameObject* target) {
    // An inactive target fails at once, before anything is scrolled.
    if (!target || target->isDestroyPending() || !target->activeInHierarchy()) return false;
    const RectTransform* rt = RectTransform::Of(target);
    if (!rt) {
        engine::Log::Warning("Click: '" + target->name + "' has no RectTransform");
        return false;
    }
    // A person scrolls a list until what they want to tap is in view, and
    // further, to the middle, when something stands over its edge of the view.
    auto scrolls = [&](auto&& move) {
        for (engine::Transform* t = target->transform()->parent(); t; t = t->parent())
            if (auto* scroll = t->gameObject()->GetComponent<ScrollRect>(); scroll && scroll->enabled()) move(*scroll);
    };
    // Works from the innermost enabled scroll view outwards, so nested lists each bring the target
    // into view.
    scrolls([&](ScrollRect& scroll) { scroll.ScrollIntoView(rt); });
    if (EventSystem* system = current()) {
        const GameObject* hit = system->RaycastAt(rt->ScreenRect().center());
        // A hit on the target, on something inside it or on an object around it counts as reached.
        // Anything else covers it, and the lists are then centred on the target.
        const bool reached = hit && (hit == target || hit->transform()->IsChildOf(target->transform()) ||
                                     target->transform()->IsChildOf(hit->transform()));
        if (!reached) scrolls([&](ScrollRect& scroll) { scroll.CentreInView(rt); });
    }
    // The centre is read again because scrolling may have moved the target.
    if (!ClickAt(rt->ScreenRect().center())) return false;
    GameObject* got = current()->lastClicked_.Get();
    // An ancestor also counts, so asking for a label succeeds when the button around it takes the
    // click.
    return got && (got == target || target->transform()->IsChildOf(got->transform()));
}

bool EventSystem::ClickPath(std::string_view path) {
    GameObject* go = FindByPath(path);
    if (!go) {
        engine::Log::Warning("Click: no active object at '" + std::string(path) + "'");
        return false;
    }
    return Click(go);
}

bool EventSystem::DragScreen(Vector2 from, Vector2 to, int steps) {
    EventSystem* es = EnsureCurrent();
    if (!es) return false;
    // Guarantees at least one move and keeps the division below from dividing by 0.
    if (steps < 1) steps = 1;
    es->lastDragStarted_ = false;
    es->lastDragTarget_.Reset();
    es->PointerDown(kScriptedPointerId, from);
    // Spreads the moves evenly and ends exactly on the goal: from x = 0 to 100 in 4 steps gives
    // 25, 50, 75 and 100.
    for (int i = 1; i <= steps; ++i)
        es->PointerMove(kScriptedPointerId, Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
    es->PointerUp(kScriptedPointerId, to, false);
    // False when no drag began, for instance because nothing there takes drags or the distance
    // stayed below the threshold.
    return es->lastDragStarted_;
}

bool EventSystem::Drag(GameObject* target, Vector2 from, Vector2 to, int steps) {
    if (!target || target->isDestroyPending() || !target->activeInHierarchy()) return false;
    const RectTransform* rt = RectTransform::Of(target);
    if (!rt) {
        engine::Log::Warning("Drag: '" + target->name + "' has no RectTransform");
        return false;
    }
    const Vector2 c = rt->ScreenRect().center();
    // The points are offsets from the target's centre in screen pixels. With the centre at (200,
    // 100), from (0, 0) to (0, 50) drags from (200, 100) to (200, 150). Unlike Click, this does
    // not scroll the target into view.
    if (!DragScreen(c + from, c + to, steps)) return false;
    GameObject* got = current()->lastDragTarget_.Get();
    return got && (got == target || target->transform()->IsChildOf(got->transform()));
}

bool EventSystem::Type(GameObject* go, std::string_view text) {
    InputField* field = go ? go->GetComponent<InputField>() : nullptr;
    if (!field) return false;
    // Focus is gained by a click, as a player would do it. If the field is still not focused,
    // because it is covered for instance, no text is entered.
    if (!field->isFocused()) Click(go);
    if (!field->isFocused()) return false;
    field->ProcessTyped(text);
    return true;
}

// Searches twice. The first pass reads the path from a root object down; the second accepts any
// object whose path ends that way, so "Panel/Ok" also finds an "Ok" deep in a screen. An exact
// path therefore wins over a partial one.
GameObject* EventSystem::FindByPath(std::string_view path, bool includeInactive) {
    const engine::Engine* e = engine::Engine::Current();
    if (!e || path.empty()) return nullptr;
    auto usable = [&](const GameObject* go) { return !go->isDestroyPending() && (includeInactive || go->activeInHierarchy()); };
    const size_t slash = path.find('/');
    // Without a slash this takes the whole path as the root's name.
    const std::string_view rootName = path.substr(0, slash);
    for (GameObject* go : e->objects()) {
        if (go->transform()->parent() || go->name != rootName || go->isDestroyPending()) continue;
        GameObject* found = go;
        if (slash != std::string_view::npos) {
            engine::Transform* t = go->transform()->Find(path.substr(slash + 1));
            found = t ? t->gameObject() : nullptr;
        }
        // Roots may share a name, so one without a usable match does not end the search.
        if (found && usable(found)) return found;
    }
    // Several objects can match here; the first in the engine's order is returned.
    for (GameObject* go : e->objects())
        if (usable(go) && PathEndsWith(go, path)) return go;
    return nullptr;
}

// Returns the first enabled text on an active object, in the engine's order, so a short fragment
// may match a different text than intended. Passing a root narrows the search.
Text* EventSystem::FindText(std::string_view fragment, const GameObject* root) {
    const engine::Engine* e = engine::Engine::Current();
    if (!e) return nullptr;
    for (GameObject* go : e->objects()) {
        if (go->isDestroyPending() || !go->activeInHierarchy()) continue;
        if (root && !go->transform()->IsChildOf(root->transform())) continue;
        for (const auto& c : go->components()) {
            auto* t = dynamic_cast<Text*>(c.get());
            if (!t || !t->enabled()) continue;
            // The raw text is tried first; rich text gets a second chance through PlainText.
            if (t->text.find(fragment) != std::string::npos) return t;
            if (t->richText && t->PlainText().find(fragment) != std::string::npos) return t;
        }
    }
    return nullptr;
}

// Builds the path from the root down in the form FindByPath reads. Objects with equal names share
// a path, so looking it up again may return another one. Null gives an empty string.
std::string EventSystem::PathOf(const GameObject* go) {
    if (!go) return {};
    std::string path = go->name;
    for (const engine::Transform* t = go->transform()->parent(); t; t = t->parent()) path = t->gameObject()->name + "/" + path;
    return path;
}

} // namespace ui
