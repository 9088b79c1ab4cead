#pragma once
// Turns pointer events (mouse and touch screen) into the engine's per-frame
// touches. A pointer that goes down and up within one frame still shows a
// Began frame and then an Ended frame, so that a quick click is never lost:
// events that would change a pointer's phase twice in a frame wait for the
// next frame.
#include <deque>
#include <vector>

#include "platform/engine/Input.hpp"

namespace desktop {

struct PointerEvent {
    enum class Kind { Down, Move, Up, Cancel };
    Kind kind = Kind::Down;
    int pointerId = 0;        // 0 is the mouse
    engine::Vector2 position; // screen pixels, origin bottom-left
};

class TouchTracker {
public:
    void Push(const PointerEvent& e) { queue_.push_back(e); }
    /// Consumes the events of the next frame and returns its touches.
    std::vector<engine::Touch> TakeFrame();
    /// Ends every pointer that is down with Canceled (focus lost).
    void CancelAll();
    bool IsDown(int pointerId) const;
    size_t pendingEvents() const { return queue_.size(); }

private:
    struct Pointer {
        int id = 0;
        engine::Vector2 position;
        engine::Vector2 framePosition; // where it was at the end of the last frame
        engine::TouchPhase phase = engine::TouchPhase::Began;
    };
    Pointer* Find(int id);
    /// False when the event must wait for the next frame.
    bool Apply(const PointerEvent& e);

    std::deque<PointerEvent> queue_;
    std::vector<Pointer> pointers_;
};

} // namespace desktop
