#pragma once
// The chicken game's per-frame broadcast ("updateChicken"): every chicken and
// boss on screen joins while it is switched on, and the match manager runs it
// once per frame of play. Joining and leaving are safe while it runs: one
// that joins is first called by the next run; one that leaves is not called
// again, even later in the same run. Taking part never touches the heap once
// the list has grown to the crowd on screen.
#include <vector>

#include "platform/engine/Component.hpp"
#include "platform/engine/Object.hpp"

/// A thing that takes part in the broadcast.
class ChickenUpdatable : public engine::Component {
public:
    /// The per-frame step.
    virtual void UpdateBehaviour() = 0;
};

class ChickenUpdateBroadcast {
public:
    ChickenUpdateBroadcast() { subscribers_.reserve(64); }

    /// Joins; nothing when already joined.
    void Add(ChickenUpdatable* subscriber);
    /// Leaves; nothing when not joined.
    void Remove(ChickenUpdatable* subscriber);
    void Invoke();
    void Clear() { subscribers_.clear(); }
    /// Joined now (left ones not counted).
    int Count() const;
    bool Contains(const ChickenUpdatable* subscriber) const;

private:
    std::vector<engine::Handle<ChickenUpdatable>> subscribers_;
    bool running_ = false;
    bool holes_ = false;  // entries emptied during a run, dropped after it
};
