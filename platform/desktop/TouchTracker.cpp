/*
 * Push only queues events; TakeFrame moves the pointers on by one frame and feeds the queue to
 * Apply until it refuses an event. The refused event stays at the front and holds back everything
 * behind it, other pointers' events included, which keeps the order of arrival.
 */
#include "platform/desktop/TouchTracker.hpp"

#include <algorithm>

namespace desktop {

using engine::TouchPhase;

TouchTracker::Pointer* TouchTracker::Find(int id) {
    for (auto& p : pointers_)
        if (p.id == id) return &p;
    return nullptr;
}

// Answers from the last frame taken; events still in the queue do not count.
bool TouchTracker::IsDown(int pointerId) const {
    for (const auto& p : pointers_)
        if (p.id == pointerId) return p.phase != TouchPhase::Ended && p.phase != TouchPhase::Canceled;
    return false;
}

bool TouchTracker::Apply(const PointerEvent& e) {
    Pointer* p = Find(e.pointerId);
    const bool over = p && (p->phase == TouchPhase::Ended || p->phase == TouchPhase::Canceled);
    switch (e.kind) {
    case PointerEvent::Kind::Down:
        if (over) return false;
        if (p) { // a second down without an up: treat as a move
            p->position = e.position;
            // Only Stationary changes, so a pointer that began in this frame still reports Began
            // after moving.
            if (p->phase == TouchPhase::Stationary) p->phase = TouchPhase::Moved;
            return true;
        }
        pointers_.push_back({e.pointerId, e.position, e.position, TouchPhase::Began});
        return true;
    case PointerEvent::Kind::Move:
        if (!p) return true; // a hovering mouse is no touch
        if (over) return false;
        p->position = e.position;
        if (p->phase == TouchPhase::Stationary) p->phase = TouchPhase::Moved;
        return true;
    case PointerEvent::Kind::Up:
    case PointerEvent::Kind::Cancel:
        if (!p) return true;
        // A press and release queued together show Began in this frame; the Up waits and gives
        // Ended in the next.
        if (over || p->phase == TouchPhase::Began) return false;
        p->position = e.position;
        p->phase = e.kind == PointerEvent::Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
        return true;
    }
    return true;
}

std::vector<engine::Touch> TouchTracker::TakeFrame() {
    // Ended pointers have been reported once by now, and removing them first lets a waiting Down
    // reuse the id.
    pointers_.erase(std::remove_if(pointers_.begin(), pointers_.end(),
                                   [](const Pointer& p) {
                                       return p.phase == TouchPhase::Ended || p.phase == TouchPhase::Canceled;
                                   }),
                    pointers_.end());
    for (auto& p : pointers_) {
        p.phase = TouchPhase::Stationary;
        p.framePosition = p.position;
    }
    while (!queue_.empty() && Apply(queue_.front())) queue_.pop_front();

    std::vector<engine::Touch> touches;
    touches.reserve(pointers_.size());
    for (const auto& p : pointers_) {
        engine::Touch t;
        t.fingerId = p.id;
        t.position = p.position;
        t.deltaPosition = p.phase == TouchPhase::Began ? engine::Vector2{} : p.position - p.framePosition;
        t.phase = p.phase;
        touches.push_back(t);
    }
    return touches;
}

// Queued events are discarded, so a Down not yet applied is never reported. The cancels are only
// queued and show in the next TakeFrame; calling this twice queues them once.
void TouchTracker::CancelAll() {
    queue_.clear();
    for (auto& p : pointers_)
        if (p.phase != TouchPhase::Ended && p.phase != TouchPhase::Canceled) queue_.push_back({PointerEvent::Kind::Cancel, p.id, p.position});
}

} // namespace desktop

