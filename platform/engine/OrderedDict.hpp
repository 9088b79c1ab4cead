#pragma once
// A dictionary that keeps the order in which its keys arrived (title data,
// quest chains, task rows), light enough for any header. JsonRecord.hpp reads
// and writes it as a JSON object. From KeyIndex::kIndexFrom entries on, keyed
// lookups go through a hashed index instead of a scan; change keys only
// through Set and Remove (the iterators' keys are not to be written).
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/KeyIndex.hpp"

/// An object read as a dictionary that keeps the order of its keys.
template <class T>
class OrderedDict {
public:
    using Entry = std::pair<std::string, T>;
    using iterator = typename std::vector<Entry>::iterator;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    OrderedDict() = default;
    OrderedDict(std::initializer_list<Entry> entries) {
        for (const auto& e : entries) Set(e.first, e.second);
    }

    bool ContainsKey(std::string_view key) const { return Find(key) != nullptr; }
    const T* Find(std::string_view key) const {
        const size_t i = Position(key);
        return i == engine::KeyIndex::npos ? nullptr : &entries_[i].second;
    }
    T* Find(std::string_view key) {
        const size_t i = Position(key);
        return i == engine::KeyIndex::npos ? nullptr : &entries_[i].second;
    }
    /// Inserts at the end when absent, else replaces in place.
    void Set(std::string key, T value) {
        if (T* found = Find(key)) *found = std::move(value);
        else Append(std::move(key), std::move(value));
    }
    T& operator[](const std::string& key) {
        if (T* found = Find(key)) return *found;
        return Append(key, T{});
    }
    bool Remove(std::string_view key) {
        const size_t i = Position(key);
        if (i == engine::KeyIndex::npos) return false;
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(i));
        index_.Rebuild(entries_.size(), KeyAt());
        return true;
    }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void clear() {
        entries_.clear();
        index_.Clear();
    }
    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    const Entry& at(size_t index) const { return entries_.at(index); }
    bool operator==(const OrderedDict& o) const { return entries_ == o.entries_; }

private:
    auto KeyAt() const {
        return [this](size_t i) { return std::string_view(entries_[i].first); };
    }
    size_t Position(std::string_view key) const {
        if (index_.active()) return index_.Find(key, KeyAt());
        for (size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].first == key) return i;
        return engine::KeyIndex::npos;
    }
    T& Append(std::string key, T value) {
        entries_.emplace_back(std::move(key), std::move(value));
        index_.Added(entries_.size() - 1, entries_.size(), KeyAt());
        return entries_.back().second;
    }

    std::vector<Entry> entries_;
    engine::KeyIndex index_;
};
