#include "engine/json/KeyIndex.h"

namespace engine::json {

namespace {

// The first eight bytes of a key, little end first, zero-padded: most keys are
// that short, so this word and the length tell them apart without a compare.
std::uint64_t HeadOfKey(std::string_view key)
{
    std::uint64_t head = 0;
    const std::size_t length = key.size() < 8 ? key.size() : 8;
    for (std::size_t i = 0; i < length; ++i) {
        head |= static_cast<std::uint64_t>(static_cast<unsigned char>(key[i])) << (8 * i);
    }
    return head;
}

std::size_t HashOf(std::uint64_t head, std::size_t length)
{
    std::uint64_t hash = (head ^ (length * 0x9e3779b97f4a7c15ull)) * 0xff51afd7ed558ccdull;
    return static_cast<std::size_t>(hash ^ (hash >> 32));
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
    const std::uint64_t head = HeadOfKey(key);
    for (auto slot = HashOf(head, key.size()) & _mask; _slots[slot] != 0; slot = (slot + 1) & _mask) {
        auto position = _slots[slot] - 1;
        const std::string_view candidate = _keys[position];
        if (_heads[position] == head && candidate.size() == key.size()
            && (key.size() <= 8 || candidate.substr(8) == key.substr(8))) {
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
