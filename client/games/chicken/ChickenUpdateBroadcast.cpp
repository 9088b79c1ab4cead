/*
 * Keeps handles in joining order and calls those still alive. Add appends and Remove deletes,
 * except during a run, when Remove empties the entry and Invoke closes the gaps at its end.
 */
#include "client/games/chicken/ChickenUpdateBroadcast.hpp"

#include <algorithm>

bool ChickenUpdateBroadcast::Contains(const ChickenUpdatable* subscriber) const {
    return subscriber && std::any_of(subscribers_.begin(), subscribers_.end(),
                                     [subscriber](const auto& h) { return h.Get() == subscriber; });
}

void ChickenUpdateBroadcast::Add(ChickenUpdatable* subscriber) {
    // One that leaves and rejoins within a run gets a new entry at the end, since its emptied one
    // no longer matches; it is called next time.
    if (!subscriber || Contains(subscriber)) return;
    subscribers_.emplace_back(subscriber);
}

void ChickenUpdateBroadcast::Remove(ChickenUpdatable* subscriber) {
    auto it = std::find_if(subscribers_.begin(), subscribers_.end(), [subscriber](const auto& h) { return h.Get() == subscriber; });
    if (it == subscribers_.end()) return;
    if (running_) {
        it->Reset();  // the run walks by index: leave a hole, close it afterwards
        holes_ = true;
    } else {
        subscribers_.erase(it);
    }
}

void ChickenUpdateBroadcast::Invoke() {
    running_ = true;
    // Indexes stay usable when an Add during the run makes the vector reallocate, where iterators
    // would not.
    const size_t joined = subscribers_.size();  // those joining now wait for the next run
    for (size_t i = 0; i < joined; ++i)
        if (ChickenUpdatable* subscriber = subscribers_[i].Get()) subscriber->UpdateBehaviour();
    running_ = false;
    // Destroyed subscribers read as empty too: dropped with the holes.
    if (holes_ || std::any_of(subscribers_.begin(), subscribers_.end(), [](const auto& h) { return !h; })) {
        std::erase_if(subscribers_, [](const auto& h) { return !h; });
        holes_ = false;
    }
}

int ChickenUpdateBroadcast::Count() const {
    return static_cast<int>(std::count_if(subscribers_.begin(), subscribers_.end(), [](const auto& h) { return h.IsValid(); }));
}
