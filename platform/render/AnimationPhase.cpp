/*
 * Keeps one process-wide list of clients and steps them from a hook on the engine's animation
 * phase. Register installs the hooks if needed and appends an entry tied to the current engine;
 * RunAnimationStep walks the entries of its own engine in registration order. Clients may register
 * or unregister while a walk runs, so entries are then only appended or blanked, and the blanks
 * are removed once the outermost walk ends.
 */
#include "platform/render/AnimationPhase.hpp"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/engine/Engine.hpp"
#include "platform/engine/GameObject.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace render {
namespace {

struct Entry {
    engine::Engine* owner = nullptr;
    const engine::Component* component = nullptr;
    engine::Handle<engine::Component> handle;
    AnimationPhase::Client* client = nullptr; // null once unregistered during a walk
};

struct Installed {
    engine::Engine* engine = nullptr;
    std::weak_ptr<int> alive; // expires when the engine drops its hooks
};

struct State {
    std::vector<Entry> entries;
    std::vector<Installed> installed;
    int walking = 0;
    bool dirty = false;
};

State& TheState() {
    static State state;
    return state;
}

void RunAnimationStep(engine::Engine& e) {
    State& s = TheState();
    const AnimationPhase::Step step{e.deltaMicros(), e.unscaledDeltaMicros(), e.frameCount()};
    ++s.walking;
    // Fixed at the start: with 5 entries, one that a client registers during the walk gets index 5
    // and is not reached.
    const size_t count = s.entries.size();
    for (size_t i = 0; i < count; ++i) {
        // Copied, because a Register inside AdvanceAnimation can reallocate the vector and leave a
        // reference dangling.
        const Entry entry = s.entries[i];
        if (!entry.client || entry.owner != &e) continue;
        engine::Component* c = entry.handle.Get();
        if (!c || c->isDestroyPending() || !c->awoken() || !c->isActiveAndEnabled()) continue;
        entry.client->AdvanceAnimation(step);
    }
    // Erasing shifts the entries, so it waits until no walk, nested ones included, still holds an
    // index.
    if (--s.walking == 0 && s.dirty) {
        s.entries.erase(std::remove_if(s.entries.begin(), s.entries.end(), [](const Entry& en) { return !en.client; }),
                        s.entries.end());
        s.dirty = false;
    }
}

} // namespace

void AnimationPhase::EnsureHooks() {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return;
    auto& installed = TheState().installed;
    installed.erase(std::remove_if(installed.begin(), installed.end(), [](const Installed& i) { return i.alive.expired(); }),
                    installed.end());
    for (const Installed& i : installed)
        if (i.engine == e) return;
    // The token lives in the hooks' captures: when the engine is destroyed it
    // takes the hooks with it and the weak reference expires, so a later
    // engine at the same address is told apart.
    auto token = std::make_shared<int>(0);
    e->AddHook(engine::FramePhase::Animation, [e, token] { RunAnimationStep(*e); });
    e->AddHook(engine::FramePhase::EndOfFrame, [token] { SpriteRenderer::UpdateVisibility(); });
    installed.push_back({e, token});
}

void AnimationPhase::Register(engine::Component& component, Client& client) {
    EnsureHooks();
    // Without a current engine the owner is null, which no engine's step matches, so such a client
    // is not stepped.
    TheState().entries.push_back({engine::Engine::Current(), &component, engine::Handle<engine::Component>(&component), &client});
}

void AnimationPhase::Unregister(const engine::Component& component) {
    State& s = TheState();
    for (auto it = s.entries.begin(); it != s.entries.end(); ++it) {
        if (it->component != &component) continue;
        if (s.walking > 0) {
            it->client = nullptr;
            // Blanked too, so that a new component at the same address cannot match this dead
            // entry when it unregisters.
            it->component = nullptr;
            s.dirty = true;
        } else {
            s.entries.erase(it);
        }
        return;
    }
}

uint64_t AnimationPhase::CurrentFrame() {
    const engine::Engine* e = engine::Engine::Current();
    return e ? e->frameCount() : 0;
}

} // namespace render
