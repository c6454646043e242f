#pragma once
// A map that keeps insertion order, for JSON objects whose order matters
// (tables keyed by numbers written as text, "the first entry" look-ups).
// Its interface follows the standard maps, so generic code and range-for work.
// Most of the catalogue's maps hold a few entries (a level's counts, a drop's
// items): those are searched in order, and only a map that grows past
// IndexThreshold entries gets a hash index, which would cost two allocations
// an entry more than the entries themselves.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <list>
#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace engine::json {

template <class Key, class Mapped>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Mapped;
    using value_type = std::pair<const Key, Mapped>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries)
    {
        for (const auto& entry : entries) {
            insert_or_assign(entry.first, entry.second);
        }
    }
    OrderedMap(const OrderedMap& other) : OrderedMap() { *this = other; }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(const OrderedMap& other)
    {
        if (this != &other) {
            clear();
            for (const auto& entry : other) {
                insert_or_assign(entry.first, entry.second);
            }
        }
        return *this;
    }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    bool contains(const Key& key) const { return find(key) != end(); }

    iterator find(const Key& key)
    {
        if (!Indexed()) {
            return std::find_if(begin(), end(), [&key](const value_type& entry) { return entry.first == key; });
        }
        auto found = _index.find(key);
        return found == _index.end() ? end() : found->second;
    }
    const_iterator find(const Key& key) const { return const_cast<OrderedMap&>(*this).find(key); }

    Mapped& at(const Key& key) { return const_cast<Mapped&>(std::as_const(*this).at(key)); }
    const Mapped& at(const Key& key) const
    {
        auto found = find(key);
        if (found == end()) {
            throw std::out_of_range("OrderedMap::at: no such key");
        }
        return found->second;
    }

    // A new key goes to the end; an existing key keeps its place.
    Mapped& operator[](const Key& key) { return try_emplace(key).first->second; }

    template <class... Args>
    std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args)
    {
        auto found = find(key);
        if (found != end()) {
            return {found, false};
        }
        _entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
            std::forward_as_tuple(std::forward<Args>(args)...));
        auto added = std::prev(_entries.end());
        if (Indexed()) {
            _index.emplace(key, added);
        } else if (_entries.size() > IndexThreshold) {
            BuildIndex();
        }
        return {added, true};
    }

    // try_emplace leaves the value alone when the key exists, so it can still be assigned.
    template <class V>
    std::pair<iterator, bool> insert_or_assign(const Key& key, V&& value)
    {
        auto [place, added] = try_emplace(key, std::forward<V>(value));
        if (!added) {
            place->second = std::forward<V>(value);
        }
        return {place, added};
    }

    std::size_t erase(const Key& key)
    {
        auto found = find(key);
        if (found == end()) {
            return 0;
        }
        if (Indexed()) {
            _index.erase(key);
        }
        _entries.erase(found);
        return 1;
    }

    void clear()
    {
        _index.clear();
        _entries.clear();
    }

    // Equal when the same entries come in the same order.
    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    static constexpr std::size_t IndexThreshold = 8;

    // The index is either empty or holds every key.
    bool Indexed() const { return !_index.empty(); }

    void BuildIndex()
    {
        _index.reserve(_entries.size() * 2);
        for (auto entry = _entries.begin(); entry != _entries.end(); ++entry) {
            _index.emplace(entry->first, entry);
        }
    }

    std::list<value_type> _entries;
    std::unordered_map<Key, iterator> _index;
};

} // namespace engine::json
