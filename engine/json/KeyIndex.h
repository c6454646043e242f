#pragma once
// The keys of a record's fields, each found in one hash lookup, so that a
// record is read in one walk over its object instead of one per field.

#include "engine/json/Node.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace engine::json {

class KeyIndex {
public:
    // The keys must outlive the index (a mapping's keys do).
    explicit KeyIndex(std::span<const std::string_view> keys);

    // The key's position among the keys given, or none.
    std::optional<std::size_t> Find(std::string_view key) const;

    // Puts each member of the object whose key is indexed at its key's
    // position; of a key written twice, the later value.
    void Collect(const Node& object, std::span<std::optional<Node>> members) const;

private:
    std::vector<std::string_view> _keys;
    // Each key's head: its bytes in one word, for keys of up to eight bytes (see HeadOfKey).
    std::vector<std::uint64_t> _heads;
    // Positions plus one, by hash; zero is free.
    std::vector<std::uint32_t> _slots;
    std::size_t _mask = 0;
};

} // namespace engine::json
