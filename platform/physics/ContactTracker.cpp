/*
 * Keeps a record for each touching pair, older collider first, and a hash table from the two
 * pointers to the record's index. Begin and End count the Box2D contacts within a pair,
 * MarkLeaving flags it, and the pass after the step turns count and flags into events. Erasing
 * pairs shifts the indices, so Compact rebuilds the table afterwards.
 */
#include "platform/physics/ContactTracker.hpp"

#include <algorithm>

#include "platform/physics/Collider2D.hpp"

namespace physics {
namespace {

bool Older(const Collider2D* a, const Collider2D* b) { return a->creationOrder() < b->creationOrder(); }

ContactData Flipped(const ContactData& d) {
    ContactData f = d;
    f.relativeVelocity = -d.relativeVelocity;
    f.normal = -d.normal;
    return f;
}

// Room taken once for a match's worth of pairs, so a new peak in play does not allocate.
constexpr size_t kTypicalPairs = 64;

} // namespace

ContactTracker::ContactTracker() {
    pairs_.reserve(kTypicalPairs);
    Rehash(kTypicalPairs * 2);
}

size_t ContactTracker::SlotOf(const Collider2D* a, const Collider2D* b) const {
    // Works only for a power-of-two table: 128 slots give mask 127. The constructor starts at 128
    // and Begin doubles, which keeps it so.
    const size_t mask = slots_.size() - 1;
    uint64_t h = reinterpret_cast<uintptr_t>(a) * 0x9E3779B97F4A7C15ull ^ reinterpret_cast<uintptr_t>(b) * 0xC2B2AE3D27D4EB4Full;
    h ^= h >> 31;
    size_t slot = static_cast<size_t>(h) & mask;
    // A free slot ends an unsuccessful search, so a completely full table would loop forever.
    while (slots_[slot] >= 0) {
        const Pair& p = pairs_[static_cast<size_t>(slots_[slot])];
        if (p.a == a && p.b == b) break;
        slot = (slot + 1) & mask;
    }
    return slot;
}

ContactTracker::Pair* ContactTracker::Find(const Collider2D* a, const Collider2D* b) {
    if (slots_.empty()) return nullptr;
    const int index = slots_[SlotOf(a, b)];
    return index >= 0 ? &pairs_[static_cast<size_t>(index)] : nullptr;
}

void ContactTracker::Rehash(size_t capacity) {
    slots_.assign(capacity, -1);
    for (size_t i = 0; i < pairs_.size(); ++i) slots_[SlotOf(pairs_[i].a, pairs_[i].b)] = static_cast<int>(i);
}

void ContactTracker::Begin(Collider2D* a, Collider2D* b, bool trigger, const ContactData& dataAtoB) {
    // One stored order makes (a, b) and (b, a) the same pair; after a swap the data is flipped to
    // match.
    const bool swap = !Older(a, b);
    if (swap) std::swap(a, b);
    Pair* p = Find(a, b);
    if (!p) {
        // Keep the table at most half full; it only grows past the largest
        // number of pairs seen.
        if ((pairs_.size() + 1) * 2 > slots_.size()) Rehash(std::max<size_t>(64, slots_.size() * 2));
        Pair fresh;
        fresh.a = a;
        fresh.b = b;
        pairs_.push_back(fresh);
        slots_[SlotOf(a, b)] = static_cast<int>(pairs_.size() - 1);
        p = &pairs_.back();
    }
    // Colliders of several pieces can touch more than once: after two begins and one end the pair
    // still touches.
    ++p->touching;
    p->trigger = trigger;
    // The first contact since the last event pass supplies the enter data; later ones do not
    // overwrite it.
    if (!p->haveEnterData) {
        p->enterData = swap ? Flipped(dataAtoB) : dataAtoB;
        p->haveEnterData = true;
    }
}

void ContactTracker::End(Collider2D* a, Collider2D* b) {
    if (!Older(a, b)) std::swap(a, b);
    // The record stays at zero contacts, since its exit may still have to be reported.
    if (Pair* p = Find(a, b); p && p->touching > 0) --p->touching;
}

void ContactTracker::MarkLeaving(const Collider2D* c) {
    for (Pair& p : pairs_)
        if (p.a == c || p.b == c) p.restarted = true;
}

void ContactTracker::TakeExitsOf(const Collider2D* c, std::vector<ContactEvent>& out) {
    for (Pair& p : pairs_) {
        if (p.a != c && p.b != c) continue;
        // A pair never reported as touching owes no exit.
        if (p.reported) out.push_back({p.a, p.b, ContactEventKind::Exit, p.trigger, {}});
        // Nulled instead of erased, because the loop is still walking pairs_; Compact removes it.
        p.a = p.b = nullptr;
        dirty_ = true;
    }
    if (dirty_) Compact();
}

void ContactTracker::Forget(const Collider2D* c) {
    for (Pair& p : pairs_)
        if (p.a == c || p.b == c) {
            p.a = p.b = nullptr;
            dirty_ = true;
        }
    if (dirty_) Compact();
}

bool ContactTracker::IsTouching(const Collider2D* a, const Collider2D* b) const {
    if (!a || !b || a == b || slots_.empty()) return false;
    if (!Older(a, b)) std::swap(a, b);
    const int index = slots_[SlotOf(a, b)];
    return index >= 0 && pairs_[static_cast<size_t>(index)].reported;
}

void ContactTracker::Compact() {
    // remove_if keeps the survivors in order, which event dispatch relies on. A reported pair with
    // no contacts stays until its exit is taken.
    pairs_.erase(std::remove_if(pairs_.begin(), pairs_.end(),
                                [](const Pair& p) { return !p.a || (p.touching == 0 && !p.reported); }),
                 pairs_.end());
    Rehash(slots_.size());
    dirty_ = false;
}

} // namespace physics
