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
        const bool added = positions.try_emplace(key, entries.size()).second;
        if (added)
            entries.emplace_back(key, std::move(value));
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

    Value& at(const Key& key) { return entries[positions.at(key)].second; }
    const Value& at(const Key& key) const { return entries[positions.at(key)].second; }
    bool contains(const Key& key) const { return positions.contains(key); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

    bool erase(const Key& key)
    {
        const auto removed = positions.extract(key);
        if (!removed)
            return false;
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(removed.mapped()));
        for (auto& [other, position] : positions)
            if (position > removed.mapped())
                --position;
        return true;
    }

    void clear()
    {
        entries.clear();
        positions.clear();
    }

    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }

    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

private:
    std::deque<value_type> entries;
    std::map<Key, std::size_t> positions;
};

} // namespace Engine
