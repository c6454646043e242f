#include "engine/json/KeyIndex.h"

#include "engine/json/DomElement.h"

#include <cstring>
#include <memory>

namespace engine::json {

namespace {

constexpr std::size_t NotIndexed = ~std::size_t{0};
constexpr std::size_t HeadSize = 8;

// A key's head: its first eight bytes in one word, zero-filled past the end
// of a shorter key, so that with the length it tells apart keys of up to
// eight bytes without a compare. Reads no byte past the key.
std::uint64_t HeadOfKey(std::string_view key)
{
    std::uint64_t word = 0;
    std::memcpy(&word, key.data(), key.size() < HeadSize ? key.size() : HeadSize);
    return word;
}

// The same head of a key in a parsed document, in one load: the parser's
// string buffer holds each key's terminating zero and padding after the last,
// so eight bytes can always be read, and the bytes past the key are masked off.
// This runs for every member of every record.
inline std::uint64_t HeadOfDocumentKey(const char* bytes, std::size_t length)
{
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, HeadSize);
    return length >= HeadSize ? word : word & ((std::uint64_t{1} << (length * 8)) - 1);
}

inline std::size_t HashOf(std::uint64_t head, std::size_t length)
{
    std::uint64_t hash = (head + length) * 0x9e3779b97f4a7c15ull;
    return static_cast<std::size_t>(hash ^ (hash >> 29));
}

// The index's tables, for the lookups below.
struct Tables {
    const std::vector<std::string_view>& Keys;
    const std::vector<std::uint64_t>& Heads;
    const std::vector<std::uint32_t>& Slots;
    std::size_t Mask;
};

// A plain position, not an optional: an optional returned through memory
// stalls each call on its flag.
inline std::size_t Position(const Tables& tables, std::uint64_t head, const char* bytes, std::size_t length)
{
    for (auto slot = HashOf(head, length) & tables.Mask; tables.Slots[slot] != 0; slot = (slot + 1) & tables.Mask) {
        const auto position = tables.Slots[slot] - 1;
        if (tables.Heads[position] == head && tables.Keys[position].size() == length
            && (length <= HeadSize
                || std::memcmp(tables.Keys[position].data() + HeadSize, bytes + HeadSize, length - HeadSize) == 0)) {
            return position;
        }
    }
    return NotIndexed;
}

inline void MarkFound(std::span<std::uint64_t> found, std::size_t position)
{
    found[position / 64] |= std::uint64_t{1} << (position % 64);
}

} // namespace

KeyIndex::KeyIndex(std::span<const std::string_view> keys) : _keys(keys.begin(), keys.end())
{
    std::size_t size = 8;
    while (size < keys.size() * 2) {
        size *= 2;
    }
    _slots.assign(size, 0);
    _mask = size - 1;
    _heads.reserve(_keys.size());
    for (std::size_t i = 0; i < _keys.size(); ++i) {
        _heads.push_back(HeadOfKey(_keys[i]));
        auto slot = HashOf(_heads[i], _keys[i].size()) & _mask;
        while (_slots[slot] != 0) {
            slot = (slot + 1) & _mask;
        }
        _slots[slot] = static_cast<std::uint32_t>(i + 1);
    }
}

std::optional<std::size_t> KeyIndex::Find(std::string_view key) const
{
    auto position = Position({_keys, _heads, _slots, _mask}, HeadOfKey(key), key.data(), key.size());
    return position == NotIndexed ? std::nullopt : std::optional<std::size_t>(position);
}

// A view of a parsed document is walked on its tape here, word by word, and
// its members are made in place: every record read goes through this loop.
void KeyIndex::Collect(const Node& object, std::span<CollectedMember> members, std::span<std::uint64_t> found) const
{
    const Tables tables{_keys, _heads, _slots, _mask};
    if (object._value != nullptr) {
        object.ForEachMember([&](std::string_view key, const Node& member) {
            if (auto position = Position(tables, HeadOfKey(key), key.data(), key.size()); position != NotIndexed) {
                std::construct_at(&members[position].Member, member);
                MarkFound(found, position);
            }
        });
        return;
    }
    using simdjson::internal::tape_ref;
    const auto tape = detail::ToTape(object._element);
    if (tape.tape_ref_type() != simdjson::internal::tape_type::START_OBJECT) {
        return;
    }
    static const Value null;
    const auto end = tape.matching_brace_index() - 1;
    for (std::size_t index = tape.json_index + 1; index < end;) {
        const tape_ref key(tape.doc, index);
        const tape_ref value(tape.doc, index + 1);
        const char* bytes = key.get_c_str();
        const std::size_t length = key.get_string_length();
        if (auto position = Position(tables, HeadOfDocumentKey(bytes, length), bytes, length); position != NotIndexed) {
            auto& member = *std::construct_at(&members[position].Member, null);
            MarkFound(found, position);
            member._value = nullptr;
            member._element = detail::DomElement{tape.doc, value.json_index};
            member._kind = detail::KindOnTape(value);
        }
        index = value.after_element();
    }
}

} // namespace engine::json
