#pragma once
// Turns SDL events into what the engine reads: the mouse as touch 0, touch
// screen fingers as touches 1, 2, ...; Escape, Return and Backspace as keys;
// typed text for the focused input field; minimise and restore as application
// pause, focus changes as focus; close requests; files dropped on the window.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "platform/desktop/TouchTracker.hpp"
#include "platform/desktop/WindowLayout.hpp"

union SDL_Event;

namespace desktop {

class SdlEventRouter {
public:
    struct Signals {
        std::function<void(bool paused)> pause;
        std::function<void(bool focused)> focus;
        std::function<void()> close;
        /// A file dropped on the window, by its path.
        std::function<void(const std::string& path)> dropFile;
    };
    void SetSignals(Signals signals) { signals_ = std::move(signals); }
    /// The window's mapping: pointer positions become screen pixels.
    void SetMapping(const ViewMapping& mapping) { mapping_ = mapping; }

    void Handle(const SDL_Event& event);
    /// The touches of the next frame, from the events handled so far.
    std::vector<engine::Touch> TakeFrameTouches() { return touches_.TakeFrame(); }
    bool isMinimised() const { return minimised_; }

private:
    engine::Vector2 WindowToScreen(float x, float y) const { return mapping_.ToScreen({x, y}); }
    int FingerSlot(int64_t touchId, int64_t fingerId, bool allocate);

    Signals signals_;
    ViewMapping mapping_;
    TouchTracker touches_;
    std::map<std::pair<int64_t, int64_t>, int> fingers_; // SDL touch and finger -> pointer id
    bool minimised_ = false;
};

} // namespace desktop
