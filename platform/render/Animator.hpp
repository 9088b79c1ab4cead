#pragma once
// Runs an AnimatorController on its object. It advances in the engine's
// animation step (after routines and delayed calls) on game time, or on real
// time with UnscaledTime, times `speed` and the state's speed. Each step:
// advance (not in the frame the state was entered), fire the events reached,
// note the end of a clip that does not loop, then take at most one transition.
// Events call the methods that the object's components registered with
// DefineInvokable under the event's name.
//
// An animator on an inactive object, or disabled, does not advance and fires
// nothing. Unless keepAnimatorStateOnDisable is set, enabling it again starts
// over at the default state with the parameters at their defaults (as a pooled
// pop-up starts its animation afresh on each use). Headless, the animator keeps
// the states it entered and the events it fired for tests.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/render/AnimationPhase.hpp"
#include "platform/render/AnimatorController.hpp"
#include "platform/render/ClipPlayback.hpp"

namespace render {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

enum class AnimatorRecordKind { State, Event, ClipEnd };

struct AnimatorRecord {
    AnimatorRecordKind kind = AnimatorRecordKind::State;
    // Views of engine::NameTable's copies.
    std::string_view name;  // the state, the event's method, or the state whose clip ended
    std::string_view state; // the state it happened in
    uint64_t frame = 0;
    float time = 0.0f; // game seconds
};

class Animator final : public engine::Component, private AnimationPhase::Client {
public:
    Animator();
    ~Animator() override;

    /// The id a parameter is reached by; the same for the same name in every run.
    static int StringToHash(std::string_view name);

    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return controller_; }
    /// Replaces the state machine and starts over at its default state.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    /// Multiplies every state's speed; 0 freezes the animation. Negative counts as 0.
    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    bool keepAnimatorStateOnDisable = false;
    /// Called when the clip of a state that does not loop reaches its end (once per entry).
    std::function<void(const std::string& stateName)> onClipEnd;

    // Parameters, by name or by StringToHash id. An unknown name, or one of
    // another type, is logged once and ignored; getters then answer 0/false.
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    /// For a trigger: whether it is set.
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    bool HasParameter(std::string_view name) const;

    /// Enters the state at `normalizedTime` of its clip, restarting it when it
    /// is the current state. An unknown state is logged and ignored.
    void Play(std::string_view stateName, float normalizedTime = 0.0f);
    /// Back to the default state, parameters at their defaults.
    void Rebind();

    /// "" without a controller.
    const std::string& currentStateName() const;
    bool IsInState(std::string_view stateName) const;
    bool HasState(std::string_view stateName) const;
    /// Of the current state: seconds since it was entered (scaled by the speeds).
    float stateTime() const { return playback_.time(); }
    /// Of the current state: 1 at the end of its clip's first pass.
    float normalizedTime() const { return playback_.normalizedTime(); }
    float currentClipLength() const;
    const std::string& currentClipName() const;

    const std::vector<AnimatorRecord>& history() const { return history_; }
    /// The states entered, in order.
    std::vector<std::string> PlayedStates() const;
    /// The event methods fired, in order.
    std::vector<std::string> FiredEvents() const;
    void ClearHistory() { history_.clear(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Condition {
        AnimatorConditionMode mode;
        int parameter;
        float threshold;
    };
    struct Transition {
        int from; // -1: any state
        int to;
        std::vector<Condition> conditions;
        float exitTime;
        bool toSelf;
    };
    struct Value {
        int id;
        AnimatorControllerParameterType type;
        float f;
        int i;
        bool b;
    };

    void AdvanceAnimation(const AnimationPhase::Step& step) override;
    bool FireDue(uint64_t serial);
    bool TryTransition();
    bool Holds(const Condition& c) const;
    void Enter(int state, float normalizedTime);
    void ResetToDefault();
    double EffectiveSpeed() const;
    bool Running() const;
    void Record(AnimatorRecordKind kind, std::string_view name);

    Value* Find(int id, AnimatorControllerParameterType type, std::string_view label);
    const Value* Find(int id, AnimatorControllerParameterType type, std::string_view label) const;
    void WarnOnce(int id, const std::string& line) const;
    void SetBoolParameter(int id, std::string_view label, bool value);

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<Transition> transitions_;
    std::vector<Value> values_;
    std::vector<int> speedParameters_; // per state: index into values_, or -1
    int current_ = -1;
    ClipPlayback playback_;
    uint64_t enteredFrame_ = 0;
    uint64_t serial_ = 0; // counts entries, so a receiver that restarts the state stops the old events
    bool endNotified_ = false;
    bool needsReset_ = false;
    std::vector<AnimatorRecord> history_;
    std::vector<std::string> warnedEvents_;
    mutable std::vector<int> warnedIds_;
};

} // namespace render
