#pragma once
// A key -> value list that keeps the order in which the backend sent the keys
// (title data, user data, granted currencies). Light enough for any header.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace backend {

/// Keys in arrival order; each key at most once.
template <class T>
class OrderedMap {
public:
    using Entry = std::pair<std::string, T>;
    using const_iterator = typename std::vector<Entry>::const_iterator;
    using iterator = typename std::vector<Entry>::iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const auto& e : entries) Set(e.first, e.second);
    }

    bool ContainsKey(std::string_view key) const { return Find(key) != nullptr; }
    const T* Find(std::string_view key) const {
        for (const auto& e : entries_) if (e.first == key) return &e.second;
        return nullptr;
    }
    T* Find(std::string_view key) {
        for (auto& e : entries_) if (e.first == key) return &e.second;
        return nullptr;
    }
    /// Appends when absent, else replaces the value in place (order kept).
    void Set(std::string key, T value) {
        if (T* found = Find(key)) *found = std::move(value);
        else entries_.emplace_back(std::move(key), std::move(value));
    }
    bool Remove(std::string_view key) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->first == key) { entries_.erase(it); return true; }
        return false;
    }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() { entries_.clear(); }
    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    const Entry& at(size_t index) const { return entries_.at(index); }
    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<Entry> entries_{};
};

} // namespace backend
