#pragma once
// The keys of a record's fields, each found in one hash lookup, so that a
// record is read in one walk over its object instead of one per field.

#include "engine/json/Node.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace engine::json {

// One member place for Collect, set only where Collect marks it found: a
// record of many fields then costs nothing for each field its object lacks.
union CollectedMember {
    CollectedMember() {}
    Node Member;
};

class KeyIndex {
public:
    // Bit i % 64 of word i / 64 marks position i found.
    static constexpr std::size_t FoundWords(std::size_t keys) { return (keys + 63) / 64; }

    // The keys must outlive the index (a mapping's keys do).
    explicit KeyIndex(std::span<const std::string_view> keys);

    // The key's position among the keys given, or none.
    std::optional<std::size_t> Find(std::string_view key) const;

    // Puts each member of the object whose key is indexed at its key's
    // position and marks the position in found (FoundWords(keys) words, all
    // clear); of a key written twice, the later value.
    void Collect(const Node& object, std::span<CollectedMember> members, std::span<std::uint64_t> found) const;

private:
    std::vector<std::string_view> _keys;
    // Each key's head: its first eight bytes in one word (see HeadOfKey).
    std::vector<std::uint64_t> _heads;
    // Positions plus one, by hash; zero is free.
    std::vector<std::uint32_t> _slots;
    std::size_t _mask = 0;
    // Objects of one record mostly repeat one order of keys, so each key of a
    // document is first tried against a guess: the key that followed the
    // previous key found (at its position plus one, the object's start at
    // zero) in the objects walked before. A guess is a position plus one,
    // zero for none. Relaxed atomics, as readers on several threads may share
    // an index; a stale guess costs only the hash lookup.
    std::unique_ptr<std::atomic<std::uint32_t>[]> _next;
};

} // namespace engine::json
