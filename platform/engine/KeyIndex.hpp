#pragma once
// A hashed index over the keys of an ordered container (positions in a
// vector), so that a keyed lookup in a large ordered object is not a scan.
// Containers below kIndexFrom entries keep no index and scan, which is faster
// for the small objects that are most of them. The index maps a key to the
// first position holding it, as a front-to-back scan would.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace engine {

class KeyIndex {
public:
    static constexpr size_t kIndexFrom = 16;
    static constexpr size_t npos = static_cast<size_t>(-1);

    bool active() const { return !slots_.empty(); }
    void Clear() { slots_.clear(); }

    /// Position of `key`, or npos; `keyAt(i)` reads the key at position i.
    /// Only for an active index.
    template <class KeyAt>
    size_t Find(std::string_view key, const KeyAt& keyAt) const {
        const size_t mask = slots_.size() - 1;
        for (size_t s = Hash(key) & mask;; s = (s + 1) & mask) {
            const uint32_t slot = slots_[s];
            if (slot == 0) return npos;
            if (keyAt(slot - 1) == key) return slot - 1;
        }
    }

    /// Records that position `pos` (the last one, of a key not present yet)
    /// now holds `key`; builds the index once there are `count` >= kIndexFrom.
    template <class KeyAt>
    void Added(size_t pos, size_t count, const KeyAt& keyAt) {
        if (!active()) {
            if (count >= kIndexFrom) Rebuild(count, keyAt);
            return;
        }
        if ((count + 1) * 2 > slots_.size()) {
            Rebuild(count, keyAt);
            return;
        }
        Place(keyAt(pos), pos);
    }

    /// Rebuilds from the first `count` positions (after an erase or a bulk fill).
    template <class KeyAt>
    void Rebuild(size_t count, const KeyAt& keyAt) {
        slots_.clear();
        if (count < kIndexFrom) return;
        size_t size = 64;
        while (size < count * 2 + 2) size *= 2;
        slots_.assign(size, 0);
        for (size_t i = 0; i < count; ++i)
            if (Find(keyAt(i), keyAt) == npos) Place(keyAt(i), i); // duplicates: the first stands
    }

private:
    static size_t Hash(std::string_view key) { return std::hash<std::string_view>{}(key); }
    void Place(std::string_view key, size_t pos) {
        const size_t mask = slots_.size() - 1;
        size_t s = Hash(key) & mask;
        while (slots_[s] != 0) s = (s + 1) & mask;
        slots_[s] = static_cast<uint32_t>(pos + 1);
    }

    std::vector<uint32_t> slots_; // 0: empty; else position + 1
};

} // namespace engine
