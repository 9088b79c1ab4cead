#pragma once
// A dictionary that keeps the order in which its keys arrived (title data,
// quest chains, task rows), light enough for any header. JsonRecord.hpp reads
// and writes it as a JSON object.
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
        for (const auto& e : entries_) if (e.first == key) return &e.second;
        return nullptr;
    }
    T* Find(std::string_view key) {
        for (auto& e : entries_) if (e.first == key) return &e.second;
        return nullptr;
    }
    /// Inserts at the end when absent, else replaces in place.
    void Set(std::string key, T value) {
        if (T* found = Find(key)) *found = std::move(value);
        else entries_.emplace_back(std::move(key), std::move(value));
    }
    T& operator[](const std::string& key) {
        if (T* found = Find(key)) return *found;
        entries_.emplace_back(key, T{});
        return entries_.back().second;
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
    bool operator==(const OrderedDict&) const = default;

private:
    std::vector<Entry> entries_;
};
