#pragma once
// A clip as the templates define it in code: a name, a length, whether it
// loops, and the events it fires at times within it. An event calls the
// method of that name that components of the animated object registered with
// DefineInvokable.
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace render {

struct AnimationEvent {
    float time = 0.0f; // seconds from the clip's start; held to the clip's length
    std::string functionName{};
};

struct AnimationClip {
    std::string name{};
    float length = 1.0f; // seconds at speed 1
    bool loop = false;
    std::vector<AnimationEvent> events{};
};

/// Keeps the clip's name and its events' names in engine::NameTable, so that
/// recording them while the clip plays does not allocate.
void InternNames(const AnimationClip& clip);

/// Calls `functionName` on every live component of `target` that registered
/// it; returns whether any did. A name no component knows is logged once per
/// entry of `warned`, which the caller keeps.
bool SendAnimationEvent(engine::GameObject& target, const std::string& functionName, std::vector<std::string>& warned);

} // namespace render
