#pragma once
// The tier pop-up of the event pages: once the ticket check passes it asks
// the backend for a gameplay token and, with the token, runs the stored exit
// action into the game (once). The opaque wait overlay covers the screen
// until the reply, so the request needs no busy flag of its own.
#include <functional>

#include "client/menu/event/EventPropertyDisplayer.hpp"

class EventPropertyDuelDisplayer : public EventPropertyDisplayer {
public:
    using Action = std::function<void()>;

    /// What runs once the token has arrived; stored by every event page when
    /// it starts and by the practice result screen. Holds no scene pointers.
    static inline Action _exitSceneAction;

    static void SetExitScene(Action action) { _exitSceneAction = std::move(action); }

    void PlayEvent() override;
};

/// The same pop-up on the pages that carry the rumble variant.
class EventPropertyRumbleDisplayer : public EventPropertyDuelDisplayer {
public:
    void SetProperty(PropertyEventUnit property) override { EventPropertyDuelDisplayer::SetProperty(std::move(property)); }
};
