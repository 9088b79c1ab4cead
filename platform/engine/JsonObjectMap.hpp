/*
 * Stores members side by side in a vector and sends keyed access through Position, which asks the
 * hashed index when one is active and otherwise scans. Adding a member appends it and reports it
 * to the index; erasing or bulk filling rebuilds the index, because the positions it holds have
 * changed. Add and remove members through these methods, since the inherited vector functions do
 * not update the index.
 */
#pragma once
// The object type of the project's Json: a vector of members in the order
// they were read or built (as nlohmann's ordered_map), with a hashed index
// once an object has KeyIndex::kIndexFrom members, so that building or
// reading a large object (title data of tens of thousands of keys) is not
// quadratic. Duplicate keys behave as with ordered_map: parsing keeps the
// last value at the first position; emplace and insert keep the first.
// It needs nothing of nlohmann, so Json.hpp stays light.
#include <initializer_list>
#include <iterator>
#include <new>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/KeyIndex.hpp"

namespace engine {

// The comparator parameter is there because basic_json passes one to its object type; keys are
// compared for equality only. As with any vector, an append that reallocates invalidates iterators
// and references to members.
template <class Key, class T, class IgnoredLess, class Allocator>
struct JsonObjectMap : std::vector<std::pair<const Key, T>, Allocator> {
    using key_type = Key;
    using mapped_type = T;
    using Container = std::vector<std::pair<const Key, T>, Allocator>;
    using iterator = typename Container::iterator;
    using const_iterator = typename Container::const_iterator;
    using size_type = typename Container::size_type;
    using value_type = typename Container::value_type;
    using key_compare = std::equal_to<>;

    JsonObjectMap() noexcept(noexcept(Container())) : Container{} {}
    explicit JsonObjectMap(const Allocator& alloc) : Container{alloc} {}
    template <class It>
    JsonObjectMap(It first, It last, const Allocator& alloc = Allocator()) : Container{first, last, alloc} {
        Reindex();
    }
    JsonObjectMap(std::initializer_list<value_type> init, const Allocator& alloc = Allocator()) : Container{init, alloc} {
        // Duplicate keys in the list remain as separate members, and lookups find the first of
        // them.
        Reindex();
    }

    template <class K>
    std::pair<iterator, bool> emplace(K&& key, T&& value) {
        // The lookup comes before anything is forwarded, so when the key exists the caller's key
        // and value have not been moved from.
        const size_type at = Position(key);
        if (at != KeyIndex::npos) return {this->begin() + static_cast<std::ptrdiff_t>(at), false};
        Container::emplace_back(std::forward<K>(key), std::forward<T>(value));
        Appended();
        return {std::prev(this->end()), true};
    }

    template <class K>
    T& operator[](K&& key) {
        // A missing key is appended with a default T, so even reading through this overload can
        // grow the object.
        return emplace(std::forward<K>(key), T{}).first->second;
    }
    template <class K>
    const T& operator[](K&& key) const {
        // A const object cannot gain a member, so a missing key throws out_of_range here.
        return at(std::forward<K>(key));
    }

    template <class K>
    T& at(const K& key) {
        const size_type i = Position(key);
        if (i == KeyIndex::npos) throw std::out_of_range("key not found");
        return Container::operator[](i).second;
    }
    template <class K>
    const T& at(const K& key) const {
        const size_type i = Position(key);
        if (i == KeyIndex::npos) throw std::out_of_range("key not found");
        return Container::operator[](i).second;
    }

    // The constraint keeps arguments convertible to const_iterator from being taken as keys; those
    // belong to the positional overloads.
    template <class K, class = std::enable_if_t<!std::is_convertible_v<K, const_iterator>>>
    size_type erase(const K& key) {
        const size_type i = Position(key);
        if (i == KeyIndex::npos) return 0;
        erase(this->begin() + static_cast<std::ptrdiff_t>(i));
        return 1;
    }
    iterator erase(iterator pos) { return erase(pos, std::next(pos)); }
    iterator erase(iterator first, iterator last) {
        if (first == last) return first;
        const auto removed = std::distance(first, last);
        const auto offset = std::distance(this->begin(), first);
        // The keys are const: move the tail down by rebuilding in place.
        for (auto it = first; std::next(it, removed) != this->end(); ++it) {
            // Erasing B from A B C D gives removed = 1: B's slot is destroyed and rebuilt from C,
            // C's from D, and the resize below drops the leftover last slot. Values are moved,
            // while the const keys are copied.
            it->~value_type();
            new (&*it) value_type{std::move(*std::next(it, removed))};
        }
        Container::resize(this->size() - static_cast<size_type>(removed));
        // Members behind the gap have new positions, so the index is built anew. Going from 16
        // members to 15 leaves no index, and lookups scan again.
        Reindex();
        return this->begin() + offset;
    }
    void clear() noexcept {
        Container::clear();
        index_.Clear();
    }

    template <class K>
    size_type count(const K& key) const {
        return Position(key) == KeyIndex::npos ? 0 : 1;
    }
    template <class K>
    iterator find(const K& key) {
        const size_type i = Position(key);
        return i == KeyIndex::npos ? this->end() : this->begin() + static_cast<std::ptrdiff_t>(i);
    }
    template <class K>
    const_iterator find(const K& key) const {
        const size_type i = Position(key);
        return i == KeyIndex::npos ? this->end() : this->begin() + static_cast<std::ptrdiff_t>(i);
    }

    // The pair's key is const and is therefore copied; the value moves only if the key is new.
    std::pair<iterator, bool> insert(value_type&& value) { return emplace(value.first, std::move(value.second)); }
    std::pair<iterator, bool> insert(const value_type& value) {
        const size_type at = Position(value.first);
        if (at != KeyIndex::npos) return {this->begin() + static_cast<std::ptrdiff_t>(at), false};
        Container::push_back(value);
        Appended();
        return {std::prev(this->end()), true};
    }
    template <class It, class = std::enable_if_t<std::is_convertible_v<
                            typename std::iterator_traits<It>::iterator_category, std::input_iterator_tag>>>
    void insert(It first, It last) {
        // Each element goes through the single insert, so a key already present, or repeated in
        // the range, keeps its first value.
        for (auto it = first; it != last; ++it) insert(*it);
    }

private:
    // The index stores positions rather than keys and needs this reader to compare them. It is
    // made for each call and not stored, because it captures this, which would be wrong in a
    // copied or moved object.
    auto KeyAt() const {
        return [this](size_t i) { return std::string_view(Container::operator[](i).first); };
    }
    template <class K>
    size_type Position(const K& key) const {
        const std::string_view k(key);
        if (index_.active()) return index_.Find(k, KeyAt());
        // Scanning from the front returns the first duplicate, which is also the one the index
        // keeps.
        for (size_type i = 0; i < this->size(); ++i)
            if (std::string_view(Container::operator[](i).first) == k) return i;
        return KeyIndex::npos;
    }
    // Call this right after appending one new key: it records the last position, and the sixteenth
    // member triggers building the whole index.
    void Appended() { index_.Added(this->size() - 1, this->size(), KeyAt()); }
    void Reindex() { index_.Rebuild(this->size(), KeyAt()); }

    KeyIndex index_;
};

} // namespace engine
