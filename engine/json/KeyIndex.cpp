#include "engine/json/KeyIndex.h"

#include "engine/json/DomElement.h"

#include <cstring>

namespace engine::json {

namespace {

constexpr std::size_t NotIndexed = ~std::size_t{0};

std::uint64_t Load(const char* bytes, std::size_t count)
{
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, count);
    return word;
}

// Eight bytes that, with the length, tell apart keys of up to eight bytes
// without a compare: the first eight, or for a shorter key its first and last
// four (or its first, middle and last byte), which overlap to cover it whole.
// Fixed-size loads only, as this runs for every member of every record.
std::uint64_t HeadOfKey(std::string_view key)
{
    const char* bytes = key.data();
    const std::size_t length = key.size();
    if (length >= 8) {
        return Load(bytes, 8);
    }
    if (length >= 4) {
        return Load(bytes, 4) | (Load(bytes + length - 4, 4) << 32);
    }
    if (length == 0) {
        return 0;
    }
    return static_cast<unsigned char>(bytes[0]) | (static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[length / 2])) << 8)
        | (static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[length - 1])) << 16);
}

std::size_t HashOf(std::uint64_t head, std::size_t length)
{
    std::uint64_t hash = (head ^ (length * 0x9e3779b97f4a7c15ull)) * 0xff51afd7ed558ccdull;
    return static_cast<std::size_t>(hash ^ (hash >> 32));
}

// A plain position, not an optional: this runs for every member read, and an
// optional returned through memory stalls each call on its flag.
std::size_t IndexedPosition(const std::vector<std::string_view>& keys, const std::vector<std::uint64_t>& heads,
    const std::vector<std::uint32_t>& slots, std::size_t mask, std::string_view key)
{
    const std::uint64_t head = HeadOfKey(key);
    for (auto slot = HashOf(head, key.size()) & mask; slots[slot] != 0; slot = (slot + 1) & mask) {
        auto position = slots[slot] - 1;
        if (heads[position] == head && keys[position].size() == key.size()
            && (key.size() <= 8 || keys[position].substr(8) == key.substr(8))) {
            return position;
        }
    }
    return NotIndexed;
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
    auto position = IndexedPosition(_keys, _heads, _slots, _mask, key);
    return position == NotIndexed ? std::nullopt : std::optional<std::size_t>(position);
}

// A view of a parsed document is walked on its tape here, with no call per
// member: every record read goes through this loop.
void KeyIndex::Collect(const Node& object, std::span<std::optional<Node>> members) const
{
    if (object._value != nullptr) {
        object.ForEachMember([&](std::string_view key, const Node& member) {
            if (auto position = IndexedPosition(_keys, _heads, _slots, _mask, key); position != NotIndexed) {
                members[position] = member;
            }
        });
        return;
    }
    const auto tape = detail::ToTape(object._element);
    if (tape.tape_ref_type() != simdjson::internal::tape_type::START_OBJECT) {
        return;
    }
    detail::EachOnTape(tape, [&](std::size_t index) {
        auto key = simdjson::internal::tape_ref(tape.doc, index).get_string_view();
        if (auto position = IndexedPosition(_keys, _heads, _slots, _mask, key); position != NotIndexed) {
            members[position] = Node(detail::DomElement{tape.doc, index + 1});
        }
    });
}

} // namespace engine::json
