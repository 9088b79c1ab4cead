/*
 * Runs a state machine over an AnimatorController. SetController turns the controller's names into
 * indices, with values_ parallel to its parameters and speedParameters_ to its states. Callers may
 * set parameters at other times, but transitions read them only in AdvanceAnimation, which moves
 * the clip time, fires due events and the end notice, then tests the transitions and takes at most
 * one. States are entered through Enter, which raises serial_; code that calls out to receivers
 * compares it afterwards to learn whether another state was entered meanwhile.
 */
#include "platform/render/Animator.hpp"

#include <algorithm>
#include <cstdint>

#include "platform/engine/ScriptGuard.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/NameTable.hpp"
#include "platform/engine/Time.hpp"

namespace render {
namespace {
const std::string kEmpty;
// History is for tests and the debug view; a long run keeps the latest part.
// Its room is taken once, at the first record, so that a running animator
// does not allocate frame after frame while the history fills.
constexpr size_t kHistoryLimit = 128;

std::string IdLabel(int id) { return "#" + std::to_string(id); }

const char* TypeName(AnimatorControllerParameterType t) {
    switch (t) {
    case AnimatorControllerParameterType::Float: return "float";
    case AnimatorControllerParameterType::Int: return "int";
    case AnimatorControllerParameterType::Bool: return "bool";
    case AnimatorControllerParameterType::Trigger: return "trigger";
    }
    return "?";
}
} // namespace

Animator::Animator() { AnimationPhase::Register(*this, *this); }

Animator::~Animator() { AnimationPhase::Unregister(*this); }

int Animator::StringToHash(std::string_view name) {
    // FNV-1a: stable across runs and builds.
    uint32_t h = 2166136261u;
    for (const char ch : name) {
        // Going through uint8_t gives the same hash whether char is signed or not; bytes above 127
        // could otherwise be sign-extended.
        h ^= static_cast<uint8_t>(ch);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

// Rebuilds what is derived from the controller, then enters its default state. A null controller
// leaves the animator empty. Names are interned here, ahead of the records that will use them.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    transitions_.clear();
    values_.clear();
    speedParameters_.clear();
    playback_.Clear();
    current_ = -1;
    if (!controller_) return;
    const AnimatorController& c = *controller_;
    for (const auto& p : c.parameters) values_.push_back({StringToHash(p.name), p.type, 0, 0, false});
    for (const auto& s : c.states) {
        engine::NameTable::Intern(s.name);
        InternNames(s.clip);
        const int index = s.speedParameter.empty() ? -1 : c.FindParameter(s.speedParameter);
        if (!s.speedParameter.empty() && index < 0)
            engine::Log::Warning("Animator '" + c.name + "': speed parameter '" + s.speedParameter + "' of state '" + s.name +
                                 "' does not exist");
        speedParameters_.push_back(index);
    }
    for (const auto& t : c.transitions) {
        // An empty from becomes -1, the mark of a transition from any state. An unknown name also
        // ends up below 0, so the check that follows must reject it, or it would apply everywhere.
        Transition compiled{t.from.empty() ? -1 : c.FindState(t.from), c.FindState(t.to), {}, t.exitTime, t.canTransitionToSelf};
        // A negative exit time means there is none. With no conditions either, the transition
        // would hold on every step, so it is refused.
        bool valid = compiled.to >= 0 && (t.from.empty() || compiled.from >= 0) && (!t.conditions.empty() || t.exitTime >= 0);
        for (const auto& cond : t.conditions) {
            const int p = c.FindParameter(cond.parameter);
            if (p < 0) valid = false;
            compiled.conditions.push_back({cond.mode, p, cond.threshold});
        }
        if (!valid) {
            engine::Log::Warning("Animator '" + c.name + "': transition '" + t.from + "' -> '" + t.to +
                                 "' names an unknown state or parameter, or has neither conditions nor exit time; skipped");
            continue;
        }
        transitions_.push_back(std::move(compiled));
    }
    ResetToDefault();
    needsReset_ = false;
}

// ---- parameters --------------------------------------------------------------

void Animator::WarnOnce(int id, const std::string& line) const {
    if (std::find(warnedIds_.begin(), warnedIds_.end(), id) != warnedIds_.end()) return;
    warnedIds_.push_back(id);
    engine::Log::Warning(line);
}

// Looks the value up by hash and checks its type. Null means a missing parameter or a wrong type,
// reported through WarnOnce; the setters then change nothing and the getters return 0 or false.
const Animator::Value* Animator::Find(int id, AnimatorControllerParameterType type, std::string_view label) const {
    for (const Value& v : values_) {
        if (v.id != id) continue;
        // A trigger also answers GetBool, as the state machine reads both alike.
        const bool boolRead = type == AnimatorControllerParameterType::Bool && v.type == AnimatorControllerParameterType::Trigger;
        if (v.type == type || boolRead) return &v;
        WarnOnce(id, "Animator on '" + name() + "': parameter '" + std::string(label) + "' is of type " + TypeName(v.type) +
                         ", not " + TypeName(type));
        return nullptr;
    }
    WarnOnce(id, "Animator on '" + name() + "': parameter '" + std::string(label) + "' does not exist");
    return nullptr;
}

Animator::Value* Animator::Find(int id, AnimatorControllerParameterType type, std::string_view label) {
    return const_cast<Value*>(static_cast<const Animator*>(this)->Find(id, type, label));
}


// Only marks the trigger. It stays set until a transition that names it is taken, ResetTrigger is
// called, or the parameters are reset or rebuilt.
void Animator::SetTrigger(std::string_view n) {
    if (Value* v = Find(StringToHash(n), AnimatorControllerParameterType::Trigger, n)) v->b = true;
}
void Animator::SetTrigger(int id) {
    if (Value* v = Find(id, AnimatorControllerParameterType::Trigger, IdLabel(id))) v->b = true;
}
void Animator::ResetTrigger(std::string_view n) {
    if (Value* v = Find(StringToHash(n), AnimatorControllerParameterType::Trigger, n)) v->b = false;
}
void Animator::ResetTrigger(int id) {
    if (Value* v = Find(id, AnimatorControllerParameterType::Trigger, IdLabel(id))) v->b = false;
}
// Triggers are caught first, because Find accepts one where a bool is asked for and SetBool would
// then arm it.
void Animator::SetBoolParameter(int id, std::string_view label, bool value) {
    for (Value& v : values_)
        if (v.id == id && v.type == AnimatorControllerParameterType::Trigger) {
            WarnOnce(id, "Animator on '" + name() + "': SetBool on the trigger '" + std::string(label) + "'");
            return;
        }
    if (Value* v = Find(id, AnimatorControllerParameterType::Bool, label)) v->b = value;
}
void Animator::SetBool(std::string_view n, bool value) { SetBoolParameter(StringToHash(n), n, value); }
void Animator::SetBool(int id, bool value) { SetBoolParameter(id, IdLabel(id), value); }
bool Animator::GetBool(std::string_view n) const {
    const Value* v = Find(StringToHash(n), AnimatorControllerParameterType::Bool, n);
    return v && v->b;
}
bool Animator::GetBool(int id) const {
    const Value* v = Find(id, AnimatorControllerParameterType::Bool, IdLabel(id));
    return v && v->b;
}
void Animator::SetInteger(std::string_view n, int value) {
    if (Value* v = Find(StringToHash(n), AnimatorControllerParameterType::Int, n)) v->i = value;
}
void Animator::SetInteger(int id, int value) {
    if (Value* v = Find(id, AnimatorControllerParameterType::Int, IdLabel(id))) v->i = value;
}
// An unknown parameter also gives 0, so the result alone does not show whether it exists;
// HasParameter does.
int Animator::GetInteger(std::string_view n) const {
    const Value* v = Find(StringToHash(n), AnimatorControllerParameterType::Int, n);
    return v ? v->i : 0;
}
int Animator::GetInteger(int id) const {
    const Value* v = Find(id, AnimatorControllerParameterType::Int, IdLabel(id));
    return v ? v->i : 0;
}
void Animator::SetFloat(std::string_view n, float value) {
    if (Value* v = Find(StringToHash(n), AnimatorControllerParameterType::Float, n)) v->f = value;
}
void Animator::SetFloat(int id, float value) {
    if (Value* v = Find(id, AnimatorControllerParameterType::Float, IdLabel(id))) v->f = value;
}
float Animator::GetFloat(std::string_view n) const {
    const Value* v = Find(StringToHash(n), AnimatorControllerParameterType::Float, n);
    return v ? v->f : 0.0f;
}
float Animator::GetFloat(int id) const {
    const Value* v = Find(id, AnimatorControllerParameterType::Float, IdLabel(id));
    return v ? v->f : 0.0f;
}
bool Animator::HasParameter(std::string_view n) const { return controller_ && controller_->FindParameter(n) >= 0; }

// ---- states ------------------------------------------------------------------

void Animator::Play(std::string_view stateName, float normalizedTime) {
    // Enters at once, without waiting for the step or consulting transitions. If a reset is
    // pending from OnDisable, the next enable still replaces this state with the default one.
    const int index = controller_ ? controller_->FindState(stateName) : -1;
    if (index < 0) {
        engine::Log::Warning("Animator on '" + name() + "': no state '" + std::string(stateName) + "' to play");
        return;
    }
    Enter(index, normalizedTime);
}

void Animator::Rebind() { ResetToDefault(); }

const std::string& Animator::currentStateName() const {
    return controller_ && current_ >= 0 ? controller_->states[static_cast<size_t>(current_)].name : kEmpty;
}

bool Animator::IsInState(std::string_view stateName) const { return current_ >= 0 && currentStateName() == stateName; }

bool Animator::HasState(std::string_view stateName) const { return controller_ && controller_->FindState(stateName) >= 0; }

float Animator::currentClipLength() const { return playback_.clip() ? playback_.clip()->length : 0.0f; }

const std::string& Animator::currentClipName() const { return playback_.clip() ? playback_.clip()->name : kEmpty; }

// Relies on values_ having the order and count of the controller's parameters. Triggers start
// cleared even if their defaultBool is true.
void Animator::ResetToDefault() {
    if (!controller_) return;
    for (size_t i = 0; i < values_.size(); ++i) {
        const AnimatorControllerParameter& p = controller_->parameters[i];
        values_[i].f = p.defaultFloat;
        values_[i].i = p.defaultInt;
        values_[i].b = p.type == AnimatorControllerParameterType::Bool && p.defaultBool;
    }
    const int start = controller_->DefaultStateIndex();
    if (start >= 0) Enter(start, 0.0f);
    else current_ = -1;
}

// Starts a state, the current one included, from a fraction of its clip: 0.25 of a 2 second clip
// starts at 0.5 s. Negative fractions and lengths count as 0.
void Animator::Enter(int state, float normalizedTime) {
    const AnimatorState& s = controller_->states[static_cast<size_t>(state)];
    current_ = state;
    const float t = normalizedTime > 0 ? normalizedTime : 0.0f;
    playback_.Start(&s.clip, t * (s.clip.length > 0 ? s.clip.length : 0.0f));
    enteredFrame_ = AnimationPhase::CurrentFrame();
    ++serial_;
    endNotified_ = false;
    // Recorded last, as Record also stores the current state's name, which must be the new one.
    Record(AnimatorRecordKind::State, s.name);
}

void Animator::OnEnable() {
    if (needsReset_) {
        needsReset_ = false;
        ResetToDefault();
    } else {
        // The time before this frame's enable is not animation time.
        enteredFrame_ = AnimationPhase::CurrentFrame();
    }
}

void Animator::OnDisable() {
    // Only noted here and carried out by OnEnable, so a disabled animator still shows the state it
    // was left in.
    if (!keepAnimatorStateOnDisable) needsReset_ = true;
}

// ---- the step ----------------------------------------------------------------

double Animator::EffectiveSpeed() const {
    // The factors multiply: a speed of 2, a state speed of 0.5 and a parameter at 3 give 3. A
    // product of zero or less becomes 0, so time does not run backwards.
    double s = speed;
    if (controller_ && current_ >= 0) {
        s *= controller_->states[static_cast<size_t>(current_)].speed;
        const int p = speedParameters_[static_cast<size_t>(current_)];
        if (p >= 0) s *= values_[static_cast<size_t>(p)].f;
    }
    return s > 0 ? s : 0.0;
}

bool Animator::Running() const { return !isDestroyPending() && isActiveAndEnabled(); }

void Animator::AdvanceAnimation(const AnimationPhase::Step& step) {
    if (!controller_ || current_ < 0) return;
    // Held for the step: a receiver may swap the controller.
    const std::shared_ptr<const AnimatorController> keep = controller_;
    const uint64_t serial = serial_;
    if (enteredFrame_ != step.frame) {
        const int64_t delta = updateMode == AnimatorUpdateMode::UnscaledTime ? step.unscaledMicros : step.scaledMicros;
        playback_.Advance(static_cast<double>(delta) * EffectiveSpeed());
    }
    if (!FireDue(serial)) return;
    // Transitions come after the events, so a trigger set by a receiver can act in this same step.
    // Enter has raised serial_, hence the fresh value for the second call, which fires what is due
    // in the new state. A further transition waits for the next step.
    if (TryTransition()) FireDue(serial_);
}

// Fires the due events, then the end notice. False tells the caller to go no further: there is no
// state, a receiver caused another to be entered, or the animator is no longer running. serial is
// the value that held when the caller's state was current.
bool Animator::FireDue(uint64_t serial) {
    if (!controller_ || current_ < 0) return false;
    const std::string& stateName = controller_->states[static_cast<size_t>(current_)].name;
    playback_.FireDue([&](const AnimationEvent& e) {
        Record(AnimatorRecordKind::Event, e.functionName);
        SendAnimationEvent(*gameObject(), e.functionName, warnedEvents_);
        return serial_ == serial && Running();
    });
    if (serial_ != serial || !Running()) return false;
    if (!endNotified_ && playback_.AtEnd()) {
        // Marked so that later steps stay quiet while the clip rests at its end; Enter arms the
        // notice again.
        endNotified_ = true;
        const std::string& ended = engine::NameTable::Intern(stateName); // outlives a swap of the controller
        Record(AnimatorRecordKind::ClipEnd, ended);
        if (onClipEnd) engine::ScriptGuard::Call(this, "onClipEnd", [&] { onClipEnd(ended); });
        if (serial_ != serial || !Running()) return false;
    }
    return true;
}

bool Animator::Holds(const Condition& c) const {
    const Value& v = values_[static_cast<size_t>(c.parameter)];
    const bool isInt = v.type == AnimatorControllerParameterType::Int;
    // Greater and Less compare an int as a float, so 3 passes Greater 2.5. Equality on an int
    // truncates the threshold: 2.7 becomes 2 and matches 2. On a float it is exact.
    const float number = isInt ? static_cast<float>(v.i) : v.f;
    switch (c.mode) {
    case AnimatorConditionMode::If: return v.b;
    case AnimatorConditionMode::IfNot: return !v.b;
    case AnimatorConditionMode::Greater: return number > c.threshold;
    case AnimatorConditionMode::Less: return number < c.threshold;
    case AnimatorConditionMode::Equals: return isInt ? v.i == static_cast<int>(c.threshold) : v.f == c.threshold;
    case AnimatorConditionMode::NotEqual: return isInt ? v.i != static_cast<int>(c.threshold) : v.f != c.threshold;
    }
    return false;
}

bool Animator::TryTransition() {
    const float normalized = playback_.normalizedTime();
    // Transitions from any state go first, then those of the current state; within a pass the
    // order of transitions_ decides and the first that holds wins.
    for (int anyPass = 1; anyPass >= 0; --anyPass) {
        for (const Transition& t : transitions_) {
            if (anyPass ? t.from != -1 : t.from != current_) continue;
            // Without this, an any-state transition on a bool would re-enter its target on every
            // step while the bool stays true.
            if (anyPass && t.to == current_ && !t.toSelf) continue;
            // The exit time is a fraction of the clip: 0.75 of a 2 second clip lets the transition
            // pass from 1.5 s on, provided its conditions hold as well.
            if (t.exitTime >= 0 && normalized < t.exitTime) continue;
            bool holds = true;
            for (const Condition& c : t.conditions) holds = holds && Holds(c);
            if (!holds) continue;
            // Triggers are used up only by the transition taken; one that failed on another
            // condition leaves its trigger set for a later step.
            for (const Condition& c : t.conditions)
                if (values_[static_cast<size_t>(c.parameter)].type == AnimatorControllerParameterType::Trigger)
                    values_[static_cast<size_t>(c.parameter)].b = false;
            Enter(t.to, 0.0f);
            return true;
        }
    }
    return false;
}

// ---- records -----------------------------------------------------------------

void Animator::Record(AnimatorRecordKind kind, std::string_view what) {
    if (history_.capacity() < kHistoryLimit) history_.reserve(kHistoryLimit);
    if (history_.size() >= kHistoryLimit) history_.erase(history_.begin(), history_.begin() + kHistoryLimit / 2);
    // Both names are interned, so the record does not depend on the strings of a controller that
    // may be swapped.
    history_.push_back({kind, engine::NameTable::Intern(what), engine::NameTable::Intern(currentStateName()), AnimationPhase::CurrentFrame(),
                        engine::Time::time()});
}

// Covers only what the history still holds, so the earliest states are missing after a long run.
std::vector<std::string> Animator::PlayedStates() const {
    std::vector<std::string> out;
    for (const auto& r : history_)
        if (r.kind == AnimatorRecordKind::State) out.emplace_back(r.name);
    return out;
}

std::vector<std::string> Animator::FiredEvents() const {
    std::vector<std::string> out;
    for (const auto& r : history_)
        if (r.kind == AnimatorRecordKind::Event) out.emplace_back(r.name);
    return out;
}

} // namespace render
