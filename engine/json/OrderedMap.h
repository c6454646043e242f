#pragma once
// A map that keeps insertion order, for JSON objects whose order matters
// (tables keyed by numbers written as text, "the first entry" look-ups).
// Its interface follows the standard maps, so generic code and range-for work.
// Most of the catalogue's maps hold a few entries (a level's counts, a drop's
// items): those are searched in order, and only a map that grows past
// IndexThreshold entries gets a hash index. The index is one open-addressed
// table of the entries' places, so it costs no allocation an entry.
// The entries sit in one vector, so a map read from a document costs one
// allocation, not one an entry. As with a vector, adding an entry may move
// the others: references and iterators into the map do not outlive an insert
// or an erase. Erasing moves the later entries up (the earlier ones stay), so
// it costs the map's size; erase_if erases many at that cost.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine::json {

template <class Key, class Mapped>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Mapped;
    using value_type = std::pair<const Key, Mapped>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries)
    {
        reserve(entries.size());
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
            reserve(other.size());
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

    // Room for count entries, and their index when they need one, so that a
    // map of a known size is filled without growing.
    void reserve(std::size_t count)
    {
        _entries.reserve(count);
        if (count > IndexThreshold && _slots.size() < count * 2) {
            BuildIndex(count);
        }
    }

    iterator find(const Key& key)
    {
        if (!Indexed()) {
            return std::find_if(begin(), end(), [&key](const value_type& entry) { return entry.first == key; });
        }
        const auto hash = HashOf(key);
        for (auto slot = Home(hash); _slots[slot].Hash != 0; slot = Next(slot)) {
            if (_slots[slot].Hash == hash && _entries[_slots[slot].Entry].first == key) {
                return begin() + static_cast<std::ptrdiff_t>(_slots[slot].Entry);
            }
        }
        return end();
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
        const auto added = _entries.size() - 1;
        if (Indexed() && _entries.size() * 2 <= _slots.size()) {
            Place(added);
        } else if (_entries.size() > IndexThreshold) {
            BuildIndex(_entries.size());
        }
        return {begin() + static_cast<std::ptrdiff_t>(added), true};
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
        if (std::next(found) != end()) {
            const value_type* erased = &*found;
            return Compact([erased](const value_type& entry) { return &entry == erased; });
        }
        if (Indexed()) {
            Unplace(_entries.size() - 1);
        }
        _entries.pop_back();
        return 1;
    }

    // Erases every entry that matches in one pass, so erasing many entries
    // costs the map's size once, not once an entry.
    template <class Predicate>
    friend std::size_t erase_if(OrderedMap& map, Predicate matches)
    {
        return map.Compact(matches);
    }

    void clear()
    {
        _slots.clear();
        _entries.clear();
    }

    // Equal when the same entries come in the same order.
    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    static constexpr std::size_t IndexThreshold = 8;

    // An entry's place in the index; a hash of zero marks a free slot.
    struct Slot {
        std::size_t Hash = 0;
        std::size_t Entry = 0;
    };

    // The index is either empty or holds every key.
    bool Indexed() const { return !_slots.empty(); }

    static std::size_t HashOf(const Key& key)
    {
        // Spread by a large odd factor, so keys that differ in high bits only
        // (ids in steps of a thousand) still fall apart.
        auto hash = static_cast<std::uint64_t>(std::hash<Key>{}(key)) * 0x9e3779b97f4a7c15ull;
        return static_cast<std::size_t>(hash ^ (hash >> 29)) | 1;
    }

    std::size_t Home(std::size_t hash) const { return (hash >> 1) & (_slots.size() - 1); }
    std::size_t Next(std::size_t slot) const { return (slot + 1) & (_slots.size() - 1); }

    void Place(std::size_t entry)
    {
        const auto hash = HashOf(_entries[entry].first);
        auto slot = Home(hash);
        while (_slots[slot].Hash != 0) {
            slot = Next(slot);
        }
        _slots[slot] = {hash, entry};
    }

    // Frees the entry's slot and moves up the later slots of its run that
    // would no longer be found past the gap.
    void Unplace(std::size_t entry)
    {
        auto gap = Home(HashOf(_entries[entry].first));
        while (_slots[gap].Entry != entry) {
            gap = Next(gap);
        }
        for (auto slot = Next(gap); _slots[slot].Hash != 0; slot = Next(slot)) {
            auto home = Home(_slots[slot].Hash);
            // Moved to the gap when its home is not cyclically within (gap, slot].
            if (((slot - home) & (_slots.size() - 1)) >= ((slot - gap) & (_slots.size() - 1))) {
                _slots[gap] = _slots[slot];
                gap = slot;
            }
        }
        _slots[gap] = Slot{};
    }

    // The kept entries move up over the erased ones in place: those before
    // the first erased entry stay where they are, and nothing moves when
    // nothing matches.
    template <class Predicate>
    std::size_t Compact(Predicate matches)
    {
        std::size_t kept = 0;
        for (std::size_t entry = 0; entry < _entries.size(); ++entry) {
            if (matches(std::as_const(_entries[entry]))) {
                continue;
            }
            if (kept != entry) {
                MoveOver(_entries[kept], _entries[entry]);
            }
            ++kept;
        }
        const auto erased = _entries.size() - kept;
        if (erased == 0) {
            return 0;
        }
        while (_entries.size() > kept) {
            _entries.pop_back();
        }
        if (Indexed()) {
            BuildIndex(_entries.size());
        }
        return erased;
    }

    // The entries' keys are const, so an entry is replaced, not assigned.
    // Noexcept: a key whose copy fails for want of memory ends the program
    // instead of leaving a destroyed entry in the vector.
    static void MoveOver(value_type& target, value_type& source) noexcept
    {
        std::destroy_at(&target);
        std::construct_at(&target, std::move(source));
    }

    // At most half full for count entries, so that a search meets a free slot soon.
    void BuildIndex(std::size_t count)
    {
        std::size_t size = 32;
        while (size < count * 2) {
            size *= 2;
        }
        _slots.assign(size, Slot{});
        for (std::size_t entry = 0; entry < _entries.size(); ++entry) {
            Place(entry);
        }
    }

    std::vector<value_type> _entries;
    std::vector<Slot> _slots;
};

} // namespace engine::json
