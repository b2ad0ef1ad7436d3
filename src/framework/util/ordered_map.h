/// A dictionary that remembers the order in which its keys were first added.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Zandrel::Orvo {

/// Spelled like the standard maps, so that generic code takes either. Adding or erasing a key
/// invalidates iterators, and keys must not be changed through them.
template <class Key, class T>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = T;
    using value_type = std::pair<Key, T>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> initial) {
        for (const value_type& entry : initial) insert_or_assign(entry.first, entry.second);
    }

    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

    iterator find(const Key& key) { return begin() + PositionOf(key); }
    const_iterator find(const Key& key) const { return begin() + PositionOf(key); }
    bool contains(const Key& key) const { return find(key) != end(); }

    /// The value of `key`, or null.
    T* Find(const Key& key) { return const_cast<T*>(std::as_const(*this).Find(key)); }
    const T* Find(const Key& key) const {
        const auto found = find(key);
        return found == end() ? nullptr : &found->second;
    }

    T& at(const Key& key) { return entries.at(PositionOf(key)).second; }
    const T& at(const Key& key) const { return entries.at(PositionOf(key)).second; }
    T& operator[](Key key) { return try_emplace(std::move(key)).first->second; }

    template <class... Args>
    std::pair<iterator, bool> try_emplace(Key key, Args&&... args) {
        if (const iterator found = find(key); found != end()) return {found, false};
        entries.emplace_back(std::move(key), T(std::forward<Args>(args)...));
        IndexNewEntries();
        return {end() - 1, true};
    }

    std::pair<iterator, bool> emplace(Key key, T value) {
        return try_emplace(std::move(key), std::move(value));
    }

    /// A key that is there already keeps its place.
    void insert_or_assign(Key key, T value) { (*this)[std::move(key)] = std::move(value); }

    std::size_t erase(const Key& key) {
        const iterator found = find(key);
        if (found == end()) return 0;
        entries.erase(found);
        index.clear();
        IndexNewEntries();
        return 1;
    }

    void clear() {
        entries.clear();
        index.clear();
    }

    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

private:
    /// Up to this size a scan beats hashing, and no index is kept.
    static constexpr std::size_t kScanLimit = 12;

    std::size_t PositionOf(const Key& key) const {
        if (index.empty()) {
            std::size_t position = 0;
            while (position < size() && !(entries[position].first == key)) ++position;
            return position;
        }
        const auto found = index.find(key);
        return found == index.end() ? size() : found->second;
    }

    void IndexNewEntries() {
        if (size() <= kScanLimit) return;
        for (std::size_t i = index.size(); i < size(); ++i) index.emplace(entries[i].first, i);
    }

    std::vector<value_type> entries;
    std::unordered_map<Key, std::size_t> index;
};

} // namespace Zandrel::Orvo
