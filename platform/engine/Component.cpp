/*
 * Implements the part of a component that talks to its game object and the current engine.
 * Enabling drives the OnEnable and OnDisable callbacks, while routines and delayed calls are
 * handed to the engine with this component as owner. Delayed calls are named by the caller but
 * scheduled by index into the component's own table. Without a current engine, these requests do
 * nothing.
 */
#include "platform/engine/Component.hpp"

#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/ScriptGuard.hpp"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

const std::string& Component::name() const {
    static const std::string kEmpty;
    return gameObject_ ? gameObject_->name : kEmpty;
}

bool Component::CompareTag(std::string_view tag) const { return gameObject_ && gameObject_->CompareTag(tag); }

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is already stored, so a change made while the object is inactive or not yet awake
    // still counts later; only the callbacks are held back.
    if (!gameObject_ || !gameObject_->activeInHierarchy() || !awoken_ || destroyPending_) return;
    Engine* e = Engine::Current();
    if (enabled) {
        // Marked before the call, so if OnEnable disables the component again, the nested call
        // sees the mark and runs the matching OnDisable.
        enabledCalled_ = true;
        ScriptGuard::Call(this, "OnEnable", [this] { OnEnable(); });
        // Start runs once in a component's life, so only one that has not started is queued; later
        // enables just repeat OnEnable.
        if (!started_ && e) e->QueueStart(this);
    } else if (enabledCalled_) {
        enabledCalled_ = false;
        ScriptGuard::Call(this, "OnDisable", [this] { OnDisable(); });
    }
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    Engine* e = Engine::Current();
    if (!e) return {};
    if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyPending_) {
        Log::Warning("Routine not started: '" + name() + "' is inactive");
        return {};
    }
    return e->routines().Start(std::move(routine), this);
}

void Component::StopCoroutine(RoutineHandle handle) {
    if (Engine* e = Engine::Current()) e->routines().Stop(handle);
}

void Component::StopAllCoroutines() {
    if (Engine* e = Engine::Current()) e->routines().StopAllOf(this);
}

void Component::DefineInvokable(std::string name, std::function<void()> method) {
    for (auto& entry : invokables_)
        if (entry.first == name) {
            // Replaced in place, so the name keeps its index and a call already scheduled by that
            // index runs the new method.
            entry.second = std::move(method);
            return;
        }
    invokables_.emplace_back(std::move(name), std::move(method));
}

int Component::FindInvokable(std::string_view name) const {
    for (size_t i = 0; i < invokables_.size(); ++i)
        if (invokables_[i].first == name) return static_cast<int>(i);
    return -1;
}

void Component::CallInvokable(int index) {
    // The last test skips a name registered with an empty function, which would otherwise throw
    // when called.
    if (index >= 0 && static_cast<size_t>(index) < invokables_.size() && invokables_[static_cast<size_t>(index)].second)
        invokables_[static_cast<size_t>(index)].second();
}

// A single call takes the same path as a repeating one, with -1 standing in for the interval.
void Component::Invoke(std::string_view name, float delay) { InvokeRepeating(name, delay, -1.0f); }

void Component::InvokeRepeating(std::string_view name, float delay, float repeatRate) {
    const int index = FindInvokable(name);
    if (index < 0) {
        Log::Warning("Invoke: '" + std::string(name) + "' is not a method of '" + this->name() + "'");
        return;
    }
    if (Engine* e = Engine::Current()) e->ScheduleInvoke(this, index, delay, repeatRate);
}

void Component::CancelInvoke() {
    if (Engine* e = Engine::Current()) e->CancelAllInvokes(this);
}

void Component::CancelInvoke(std::string_view name) {
    const int index = FindInvokable(name);
    // An unknown name can't have been scheduled, because InvokeRepeating refuses it, so there is
    // nothing to cancel.
    if (index < 0) return;
    if (Engine* e = Engine::Current()) e->CancelInvokes(this, index);
}

bool Component::IsInvoking() const {
    const Engine* e = Engine::Current();
    return e && e->HasAnyInvoke(this);
}

bool Component::IsInvoking(std::string_view name) const {
    const int index = FindInvokable(name);
    const Engine* e = Engine::Current();
    return index >= 0 && e && e->HasInvoke(this, index);
}

} // namespace engine
