#pragma once
// Turns touches into widget events. One per run: created on demand (the
// first canvas enabled creates it) on a persistent object "EventSystem"; it
// registers an engine input-phase hook and removes it when destroyed.
//
// Each frame it reads engine::Input's touches (finger 0 is also the mouse):
//  - A touch that begins is raycast against the active canvases, front to
//    back (the topmost canvas first; within a canvas the last drawn child
//    first) and then the world raycasters. A hit is an active, enabled graphic
//    with raycastTarget whose screen rectangle holds the point, inside every
//    RectMask2D above it, under no canvas group that stops blocking raycasts.
//  - Each event kind goes to the first object, from the hit object up to the
//    root, with an active and enabled component taking that kind (see
//    PointerEventFilter), and to every such component on that object.
//  - Pointer down goes to the press target, which keeps the pointer: it gets
//    pointer up on release wherever the touch is. Click follows when the
//    release is over the same click target, however far the touch moved in
//    between, unless a drag started on another object.
//  - Moving past the threshold starts a drag on the drag target (found at the
//    press): begin-drag, drag on every move, end-drag on release. If the drag
//    target is another object than the press target, the press target gets
//    its pointer up when the drag starts and the click is cancelled.
//  - A press outside the selected object's widget clears the selection (an
//    input field loses focus).
// Every touch id is tracked on its own, so several fingers work at once.
//
// The scripting helpers (Click, Drag, Type) go through the same routing at
// once, inside the call, with pointer id kScriptedPointerId; tests and the
// desktop's scripted sessions use them.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/EventData.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Vector2.hpp"

namespace engine {
class GameObject;
}

namespace ui {

class Canvas;
class Text;

class EventSystem final : public engine::Component {
public:
    static constexpr int kScriptedPointerId = 99;
    /// Pointers held at once; a touch beyond them is ignored.
    static constexpr size_t kMaxPointers = 16;

    /// The run's event system; null when there is none.
    static EventSystem* current();
    /// The run's event system, created when missing (null without an engine).
    static EventSystem* EnsureCurrent();

    /// Screen pixels a touch may move before it counts as a drag.
    float pixelDragThreshold = 10.0f;

    engine::GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    /// Moves the selection: OnDeselect of the old object's selectables, then
    /// OnSelect of the new one's.
    void SetSelectedGameObject(engine::GameObject* go);

    /// The object hit at a screen point (canvases, then world raycasters).
    engine::GameObject* RaycastAt(engine::Vector2 screen);
    /// The UI object hit at a screen point, canvases only.
    engine::GameObject* RaycastUI(engine::Vector2 screen);
    /// Whether the touch (or the mouse, for 0) is over a UI object.
    static bool IsPointerOverGameObject(int pointerId = 0);
    bool IsPointerDown(int pointerId) const;

    /// A world raycaster finds objects outside the canvases (physics bodies
    /// with pointer handlers); asked in the order added, after the canvases.
    using WorldRaycaster = std::function<engine::GameObject*(engine::Vector2 screen)>;
    static int AddWorldRaycaster(WorldRaycaster raycaster);
    static void RemoveWorldRaycaster(int id);

    // Pointer events, for the input hook and the scripting helpers.
    void PointerDown(int pointerId, engine::Vector2 screen);
    void PointerMove(int pointerId, engine::Vector2 screen);
    void PointerUp(int pointerId, engine::Vector2 screen, bool canceled = false);
    /// Reads this frame's touches (the input-phase hook).
    void ProcessInput();

    // Scripting helpers.
    /// Down, up and click at the centre of the object's screen rectangle,
    /// after scrolling the scroll views it lies in until it is in view. True
    /// when the click reached the object (or the ancestor that takes its
    /// clicks) and was taken: false when it is covered, inactive, not
    /// interactable or has no rectangle.
    static bool Click(engine::GameObject* target);
    /// Clicks the object at `path` (see FindByPath).
    static bool ClickPath(std::string_view path);
    /// Down, up and click at a screen point; true when a click was taken.
    static bool ClickAt(engine::Vector2 screen);
    /// Presses at the object's centre plus `from` (screen pixels), moves in
    /// `steps` equal steps to its centre plus `to`, and releases. True when a
    /// drag started on the object or an ancestor.
    static bool Drag(engine::GameObject* target, engine::Vector2 from, engine::Vector2 to, int steps = 10);
    /// The same between two screen points; true when a drag started.
    static bool DragScreen(engine::Vector2 from, engine::Vector2 to, int steps = 10);
    /// Clicks an input field when it is not focused, then types `text` into it
    /// as a frame's input would ("\b" deletes, "\n" submits). False when the
    /// object has no input field or it did not take focus.
    static bool Type(engine::GameObject* inputField, std::string_view text);
    /// An object by path: "Canvas/Panel/Button" from a root, or, when no root
    /// matches, the first object whose own path ends with it. Active objects
    /// only unless `includeInactive`.
    static engine::GameObject* FindByPath(std::string_view path, bool includeInactive = false);
    /// The first active text (in creation order) containing `fragment`, under
    /// `root` when given.
    static Text* FindText(std::string_view fragment, const engine::GameObject* root = nullptr);
    /// The full path of an object ("Canvas/Panel/Button").
    static std::string PathOf(const engine::GameObject* go);

    void Awake() override;
    void OnDestroy() override;

private:
    struct PointerState {
        int id = 0;
        bool down = false;
        bool dragging = false;
        bool eligibleForClick = false;
        bool seen = false;
        engine::Handle<engine::GameObject> press;
        engine::Handle<engine::GameObject> drag;
        engine::PointerEventData data;
    };
    enum class Call { Down, Up, Click, BeginDrag, Drag, EndDrag };

    /// A free slot for a new press; null when all are held.
    PointerState* NewState(int pointerId);
    PointerState* FindState(int pointerId);
    bool Execute(engine::GameObject* go, Call call, engine::PointerEventData& e);
    engine::GameObject* RaycastCanvas(const Canvas& canvas, engine::Vector2 screen);
    void DeselectIfSelectionChanged(engine::GameObject* hit);
    bool DragUsesThreshold(engine::GameObject* go) const;

    // Fixed, so that a handler pressing another pointer never moves the
    // state an event is being delivered from.
    std::array<PointerState, kMaxPointers> pointers_;
    std::vector<Canvas*> canvasScratch_;
    engine::Handle<engine::GameObject> selected_;
    engine::Handle<engine::GameObject> lastClicked_;
    bool lastClickUsed_ = false;
    bool lastDragStarted_ = false;
    engine::Handle<engine::GameObject> lastDragTarget_;
    bool selecting_ = false;
    int hookId_ = 0;
};

} // namespace ui
