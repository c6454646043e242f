#include "engine/json/KeyIndex.h"

namespace engine::json {

namespace {

// FNV-1a: keys are short, so a byte loop beats anything that needs setting up.
std::size_t HashOfKey(std::string_view key)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : key) {
        hash = (hash ^ c) * 1099511628211ull;
    }
    return static_cast<std::size_t>(hash);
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
    for (std::size_t i = 0; i < _keys.size(); ++i) {
        auto slot = HashOfKey(_keys[i]) & _mask;
        while (_slots[slot] != 0) {
            slot = (slot + 1) & _mask;
        }
        _slots[slot] = static_cast<std::uint32_t>(i + 1);
    }
}

std::optional<std::size_t> KeyIndex::Find(std::string_view key) const
{
    for (auto slot = HashOfKey(key) & _mask; _slots[slot] != 0; slot = (slot + 1) & _mask) {
        auto position = _slots[slot] - 1;
        if (_keys[position] == key) {
            return position;
        }
    }
    return std::nullopt;
}

void KeyIndex::Collect(const Node& object, std::span<std::optional<Node>> members) const
{
    object.ForEachMember([&](std::string_view key, const Node& member) {
        if (auto position = Find(key)) {
            members[*position] = member;
        }
    });
}

} // namespace engine::json
