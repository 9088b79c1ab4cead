#pragma once
// The state machine an animator runs, defined by the template in code and
// shared by every animator that uses it:
//
//   auto popup = std::make_shared<const AnimatorController>(AnimatorController{
//       .parameters = {{.name = "success", .type = AnimatorControllerParameterType::Trigger}},
//       .states = {{.name = "Idle", .clip = {.name = "idle", .loop = true}},
//                  {.name = "Rise", .clip = {.name = "rise", .length = 0.8f,
//                                            .events = {{0.8f, "DeactiveThis"}}}}},
//       .transitions = {{.to = "Rise", .conditions = {{AnimatorConditionMode::If, "success"}}}},
//   });
//
// A transition with an empty `from` leaves from any state. One transition is
// taken per frame; the triggers of its conditions are consumed.
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/AnimationClip.hpp"

namespace render {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
    std::string name{};
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Trigger;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
};

enum class AnimatorConditionMode {
    If,       // bool true, or trigger set
    IfNot,    // bool false
    Greater,  // float or int above threshold
    Less,     // float or int below threshold
    Equals,   // int equal to threshold
    NotEqual, // int not equal to threshold
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter{};
    float threshold = 0.0f;
};

struct AnimatorState {
    std::string name{};
    AnimationClip clip{};
    float speed = 1.0f;
    /// A float parameter that multiplies the speed; empty for none.
    std::string speedParameter{};
};

struct AnimatorTransition {
    std::string from{}; // empty: from any state
    std::string to{};
    std::vector<AnimatorCondition> conditions{};
    /// Normalized time of the source state from which the transition may be
    /// taken (1 = the end of its first pass); negative for none. A transition
    /// needs conditions, an exit time, or both.
    float exitTime = -1.0f;
    /// For transitions from any state: whether it may re-enter the current state.
    bool canTransitionToSelf = false;
};

struct AnimatorController {
    std::string name{};
    std::vector<AnimatorControllerParameter> parameters{};
    std::vector<AnimatorState> states{};
    std::vector<AnimatorTransition> transitions{};
    /// The state entered on start, enable and rebind; empty means the first state.
    std::string defaultState{};

    /// Index into `states`, or -1.
    int FindState(std::string_view stateName) const;
    /// Index into `parameters`, or -1.
    int FindParameter(std::string_view parameterName) const;
    /// Index of the default state; -1 without states.
    int DefaultStateIndex() const;
};

} // namespace render
