#pragma once
// Internal: the pairs of colliders that touch, kept from Box2D's begin and end
// calls (which arrive inside the step, or when a fixture goes), and turned into
// the enter, stay and exit events of each step. Storage keeps its capacity, so
// a steady world tracks contacts without allocating.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/engine/Object.hpp"
#include "platform/physics/Collision2D.hpp"

namespace physics {

class Collider2D;

/// What one pair looked like: A's view is the stored one.
struct ContactData {
    engine::Vector2 relativeVelocity; // B's velocity minus A's
    engine::Vector2 normal;           // from A toward B
    int pointCount = 0;
    std::array<engine::Vector2, 2> points{};
    std::array<float, 2> separations{};
};

enum class ContactEventKind { Enter, Stay, Exit };

struct ContactEvent {
    engine::Handle<Collider2D> a, b;
    ContactEventKind kind = ContactEventKind::Enter;
    bool trigger = false;
    ContactData data;
};

class ContactTracker {
public:
    struct Pair {
        Collider2D* a = nullptr; // the older collider
        Collider2D* b = nullptr;
        int touching = 0;          // Box2D contacts touching now (one per piece pair)
        bool reported = false;     // scripts were told it touches
        bool restarted = false;    // a side left the world since the last step
        bool trigger = false;
        bool haveEnterData = false;
        ContactData enterData;     // as the pair began, before the step's response
    };

    /// Box2D began or ended one touching contact between the two.
    void Begin(Collider2D* a, Collider2D* b, bool trigger, const ContactData& dataAtoB);
    void End(Collider2D* a, Collider2D* b);
    /// Before a collider's pieces leave the world: its pairs will report an
    /// exit, and a fresh enter if they touch again.
    void MarkLeaving(const Collider2D* c);
    /// After the step: the events to dispatch, in pair order. `stayData`
    /// fills the data of a solid pair that stays.
    template <class StayData>
    void TakeEvents(std::vector<ContactEvent>& out, StayData&& stayData);
    /// The exits still owed to the partners of a collider that goes now; its
    /// pairs are forgotten.
    ContactTracker();
    void TakeExitsOf(const Collider2D* c, std::vector<ContactEvent>& out);
    /// Forgets every pair of a collider without events.
    void Forget(const Collider2D* c);
    bool IsTouching(const Collider2D* a, const Collider2D* b) const;
    size_t pairCount() const { return pairs_.size(); }

private:
    /// The pair's slot in slots_ (holding its index, or -1 when absent).
    size_t SlotOf(const Collider2D* a, const Collider2D* b) const;
    Pair* Find(const Collider2D* a, const Collider2D* b);
    void Rehash(size_t capacity);
    void Compact();

    std::vector<Pair> pairs_; // in the order the pairs began
    // Open addressing (linear probing) from the two colliders to the pair's
    // index in pairs_; -1 marks a free slot. Rebuilt when pairs are dropped.
    std::vector<int> slots_;
    bool dirty_ = false; // pairs to drop
};

template <class StayData>
void ContactTracker::TakeEvents(std::vector<ContactEvent>& out, StayData&& stayData) {
    out.clear();
    for (Pair& p : pairs_) {
        const bool now = p.touching > 0;
        if (p.reported && (p.restarted || !now)) out.push_back({p.a, p.b, ContactEventKind::Exit, p.trigger, {}});
        if (now && (!p.reported || p.restarted)) {
            out.push_back({p.a, p.b, ContactEventKind::Enter, p.trigger, p.enterData});
        } else if (now) {
            ContactEvent e{p.a, p.b, ContactEventKind::Stay, p.trigger, {}};
            if (!p.trigger) stayData(p, e.data);
            out.push_back(e);
        }
        p.reported = now;
        p.restarted = false;
        p.haveEnterData = false;
        if (!now) dirty_ = true;
    }
    if (dirty_) Compact();
}

} // namespace physics
