/*
 * Entries sit in a deque in the order they were added, and a sorted map holds the index of each
 * key's entry. A lookup goes from key to index to entry, while iteration and comparison use the
 * deque alone. The two must change together: a stored index has to name the entry with its key, so
 * erasing also renumbers the entries behind the gap.
 */
#pragma once

#include <deque>
#include <initializer_list>
#include <map>
#include <utility>

namespace Engine {

/// A map that iterates in the order its keys were added. References to values survive adding, but not erasing.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = typename std::deque<value_type>::iterator;
    using const_iterator = typename std::deque<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> initial)
    {
        for (const auto& [key, value] : initial)
            Add(key, value);
    }

    /// False, and nothing changes, when the key is already there.
    bool Add(const Key& key, Value value)
    {
        // The size before the append is the index the new entry will get: with three entries
        // there, the new key maps to 3.
        const bool added = _positions.try_emplace(key, _entries.size()).second;
        if (added)
            _entries.emplace_back(key, std::move(value));
        return added;
    }

    /// Null when the key is absent.
    Value* Find(const Key& key) { return contains(key) ? &at(key) : nullptr; }
    const Value* Find(const Key& key) const { return contains(key) ? &at(key) : nullptr; }
    Value GetOr(const Key& key, Value fallback = {}) const { return contains(key) ? at(key) : fallback; }

    Value& operator[](const Key& key)
    {
        if (!contains(key))
            Add(key, Value{});
        return at(key);
    }

    // Throws std::out_of_range for an absent key; Find and GetOr test for it first.
    Value& at(const Key& key) { return _entries[_positions.at(key)].second; }
    const Value& at(const Key& key) const { return _entries[_positions.at(key)].second; }
    bool contains(const Key& key) const { return _positions.contains(key); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

    bool erase(const Key& key)
    {
        // Extracting takes the key out of the map but keeps its index readable for the steps
        // below.
        const auto removed = _positions.extract(key);
        if (!removed)
            return false;
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(removed.mapped()));
        // Whatever lay behind the gap has moved forward by one: after erasing b from a, b, c the
        // entry c sits at 1, so its stored 2 must drop to 1. This walks all remaining keys.
        for (auto& [other, position] : _positions)
            if (position > removed.mapped())
                --position;
        return true;
    }

    void clear()
    {
        _entries.clear();
        _positions.clear();
    }

    // A value may be changed through this iterator, but not a key: _positions would still list the
    // entry under the old one.
    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

    // Order counts: the same pairs added in another order are not equal.
    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    std::deque<value_type> _entries;
    std::map<Key, std::size_t> _positions;
};

} // namespace Engine
