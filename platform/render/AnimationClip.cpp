/*
 * Turns an animation event's name into calls on the components of a game object, looking the
 * method up in each one, and warns when none of them knows it.
 */
#include "platform/render/AnimationClip.hpp"

#include <algorithm>

#include "platform/engine/GameObject.hpp"
#include "platform/engine/Log.hpp"
#include "platform/engine/NameTable.hpp"
#include "platform/engine/ScriptGuard.hpp"

namespace render {

void InternNames(const AnimationClip& clip) {
    engine::NameTable::Intern(clip.name);
    for (const AnimationEvent& e : clip.events) engine::NameTable::Intern(e.functionName);
}

bool SendAnimationEvent(engine::GameObject& target, const std::string& functionName, std::vector<std::string>& warned) {
    bool received = false;
    const auto& components = target.components();
    // A receiver may add components; those added now do not get this event.
    const size_t count = components.size();
    // With 3 components at the start, an added fourth is not reached; the second test stops the
    // index from running past a list that a receiver shortened.
    for (size_t i = 0; i < count && i < components.size(); ++i) {
        engine::Component* c = components[i].get();
        if (c->isDestroyPending()) continue;
        const int index = c->FindInvokable(functionName);
        if (index < 0) continue;
        // Set before the call, so a component that knows the name counts as a receiver whatever
        // the call does.
        received = true;
        engine::ScriptGuard::Call(
            c, [&] { return "animation event '" + functionName + "'"; }, [c, index] { c->CallInvokable(index); });
    }
    if (!received && std::find(warned.begin(), warned.end(), functionName) == warned.end()) {
        warned.push_back(functionName);
        engine::Log::Warning("Animation event '" + functionName + "' has no receiver on '" + target.name + "'");
    }
    return received;
}

} // namespace render
