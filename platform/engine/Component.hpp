#pragma once
// A component: behaviour attached to a game object.
//
// Life cycle (P = parent first, C = children first):
//   Awake        once, when the object is first active in the hierarchy (P);
//                inside the call that creates or activates it, or at the end
//                of the construction scope that is building it
//   OnEnable     each time it becomes active and enabled (P), right after Awake
//   Start        once, in the start step of the next frame, before its first
//                FixedUpdate or Update; a routine started from Start runs up to
//                its first wait inside the start call
//   FixedUpdate  every fixed step (0.02 s of game time)
//   Update       every frame
//   LateUpdate   every frame, after routines and delayed calls
//   OnDisable    when deactivated, disabled or destroyed (C)
//   OnDestroy    at the end of the frame in which Destroy was called (C);
//                from the Destroy call on, it is not ticked again
// Only components that override Update, FixedUpdate or LateUpdate are ticked.
//
// Order: a component type may declare `static constexpr int executionOrder`
// (default 0; lower runs first). Starts and per-frame calls go by type order,
// then creation order. Inside a construction scope (scene builds, templates)
// Awake and OnEnable go by type order, then walk the built tree parent first:
// roots in creation order, siblings by index, an object's components in the
// order they were added.
// Deactivating the object or destroying the component stops its routines;
// delayed calls survive deactivation and are cancelled by destruction.
// Every call the engine makes into a component is guarded (ScriptGuard): an
// exception out of it is logged once and the frame goes on with the next
// call; an exception in Awake still lets OnEnable and Start run.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/EventData.hpp"
#include "platform/engine/Object.hpp"
#include "platform/engine/Routine.hpp"

namespace physics {
class Collider2D;
struct Collision2D;
}

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject* gameObject() const { return gameObject_; }
    Transform* transform() const;
    /// The owning object's name.
    const std::string& name() const;
    bool CompareTag(std::string_view tag) const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Life cycle.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}

    // Physics, dispatched by the physics layer after the step, each call
    // through ScriptGuard::Call.
    virtual void OnTriggerEnter2D(physics::Collider2D* other) {}
    virtual void OnTriggerStay2D(physics::Collider2D* other) {}
    virtual void OnTriggerExit2D(physics::Collider2D* other) {}
    virtual void OnCollisionEnter2D(const physics::Collision2D& collision) {}
    virtual void OnCollisionStay2D(const physics::Collision2D& collision) {}
    virtual void OnCollisionExit2D(const physics::Collision2D& collision) {}

    // Pointer, routed by the UI event system to the components that override
    // these handlers (detected when the component is added).
    virtual bool HandlesPointer() const { return pointerEvents_ != 0; }
    virtual void OnPointerDown(PointerEventData& e) {}
    virtual void OnPointerUp(PointerEventData& e) {}
    virtual void OnPointerClick(PointerEventData& e) {}
    virtual void OnBeginDrag(PointerEventData& e) {}
    virtual void OnDrag(PointerEventData& e) {}
    virtual void OnEndDrag(PointerEventData& e) {}

    // Routines.
    /// Runs the body now up to its first wait. On an inactive object nothing
    /// starts (a warning is logged) and the handle is empty.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    // Delayed calls by name, on game time.
    /// Registers a method that Invoke can call by name.
    void DefineInvokable(std::string name, std::function<void()> method);
    /// Calls the named method after `delay` seconds of game time (in a later
    /// frame). An unknown name is logged and ignored.
    void Invoke(std::string_view name, float delay);
    void InvokeRepeating(std::string_view name, float delay, float repeatRate);
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view name) const;

    // Queries on the owning object, for brevity.
    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

    // Engine internals.
    struct Ticks {
        bool update = false;
        bool fixedUpdate = false;
        bool lateUpdate = false;
    };
    /// Bits of overriddenPointerEvents().
    enum PointerEventKind : unsigned { PointerDown = 1u, PointerUp = 2u, PointerClick = 4u, PointerDrag = 8u };
    /// The pointer handlers the component's type overrides (drag: any of the three).
    unsigned overriddenPointerEvents() const { return pointerEvents_; }
    const Ticks& ticks() const { return ticks_; }
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }
    bool isDestroyPending() const { return destroyPending_; }
    /// The type's executionOrder (0 unless it declares one).
    int executionOrder() const { return executionOrder_; }
    int FindInvokable(std::string_view name) const;
    void CallInvokable(int index);
    const std::string& InvokableName(int index) const { return invokables_[static_cast<size_t>(index)].first; }

private:
    friend class GameObject;
    friend class Engine;
    friend class RoutineScheduler;
    GameObject* gameObject_ = nullptr;
    int routineCount_ = 0;
    unsigned pointerEvents_ = 0;
    int executionOrder_ = 0;
    Ticks ticks_;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledCalled_ = false; // OnEnable ran and OnDisable has not
    bool started_ = false;
    bool destroyPending_ = false;
    std::vector<std::pair<std::string, std::function<void()>>> invokables_;
};

} // namespace engine

// GameObject defines the query templates above. Its header needs only this
// one complete (its templates reach the hierarchy through out-of-line
// helpers), so the three headers can be included in any order.
#include "platform/engine/GameObject.hpp"
