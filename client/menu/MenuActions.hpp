#pragma once
// Small helpers every menu screen uses: the click sound, binding a widget
// event to a member of a live component (skipped once it is destroyed), and
// invoking the release broadcast before the menu is left.
#include <functional>
#include <utility>

#include "platform/engine/Object.hpp"
#include "platform/ui/Event.hpp"

namespace engine {
class GameObject;
}

namespace menu {

/// The standard click of the run-wide service object, when it exists.
void Click();
/// Runs MenuSceneV2Manager::DReleaseReferenceMenu when it has subscribers.
void ReleaseMenuReferences();
/// Shows or hides the home tab and the header-and-footer canvas (a full-screen feature canvas hides both).
void ShowMainCanvases(bool shown);
/// Releases a canvas created from the content catalogue (destroys it when it was not one).
void ReleaseInstance(engine::GameObject* instance);

/// Wires `event` (a template's listener) to `action` on `target`.
template <class T, class Action, class... Args>
void Bind(ui::Event<Args...>& event, T* target, Action action) {
    engine::Handle<T> handle(target);
    event.AddPersistentListener(target, [handle, action](Args... args) {
        if (T* live = handle.Get()) std::invoke(action, live, args...);
    });
}

} // namespace menu
