#include "engine/json/KeyIndex.h"

#include "engine/json/DomElement.h"

#include <array>
#include <atomic>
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
    // The bytes of a head of each length, so that the mask is one load.
    static constexpr auto HeadMasks = [] {
        std::array<std::uint64_t, HeadSize + 1> masks{};
        for (std::size_t size = 0; size < HeadSize; ++size) {
            masks[size] = (std::uint64_t{1} << (size * 8)) - 1;
        }
        masks[HeadSize] = ~std::uint64_t{0};
        return masks;
    }();
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, HeadSize);
    return word & HeadMasks[length < HeadSize ? length : HeadSize];
}

inline std::size_t HashOf(std::uint64_t head, std::size_t length)
{
    std::uint64_t hash = (head + length) * 0x9e3779b97f4a7c15ull;
    return static_cast<std::size_t>(hash ^ (hash >> 29));
}

// The eight bytes that end a key of at least eight bytes; with the head and
// the length they tell apart keys of up to sixteen bytes without a compare.
inline std::uint64_t TailOfKey(const char* bytes, std::size_t length)
{
    std::uint64_t word = 0;
    std::memcpy(&word, bytes + length - HeadSize, HeadSize);
    return word;
}

inline bool SameBeyondHead(std::string_view key, const char* bytes, std::size_t length)
{
    if (length <= HeadSize) {
        return true;
    }
    if (TailOfKey(key.data(), length) != TailOfKey(bytes, length)) {
        return false;
    }
    return length <= 2 * HeadSize
        || std::memcmp(key.data() + HeadSize, bytes + HeadSize, length - 2 * HeadSize) == 0;
}

// The index's tables as plain pointers, for the lookups below: read through
// the vectors, every access would load their buffers' addresses again.
struct Tables {
    const std::string_view* Keys;
    const std::uint64_t* Heads;
    const std::uint32_t* Slots;
    std::size_t Mask;
};

inline bool IsKeyAt(const Tables& tables, std::size_t position, std::uint64_t head, const char* bytes, std::size_t length)
{
    return tables.Heads[position] == head && tables.Keys[position].size() == length
        && SameBeyondHead(tables.Keys[position], bytes, length);
}

// A plain position, not an optional: an optional returned through memory
// stalls each call on its flag.
inline std::size_t FindPosition(const Tables& tables, std::uint64_t head, const char* bytes, std::size_t length)
{
    for (auto slot = HashOf(head, length) & tables.Mask; tables.Slots[slot] != 0; slot = (slot + 1) & tables.Mask) {
        const auto position = tables.Slots[slot] - 1;
        if (IsKeyAt(tables, position, head, bytes, length)) {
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

KeyIndex::KeyIndex(std::span<const std::string_view> keys)
    : _keys(keys.begin(), keys.end()), _next(std::make_unique<std::atomic<std::uint32_t>[]>(keys.size() + 1))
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
    auto position = FindPosition({_keys.data(), _heads.data(), _slots.data(), _mask}, HeadOfKey(key), key.data(), key.size());
    return position == NotIndexed ? std::nullopt : std::optional<std::size_t>(position);
}

// A view of a parsed document is walked on its tape here, word by word, and
// its members are made in place: every record read goes through this loop.
void KeyIndex::Collect(const Node& object, std::span<CollectedMember> members, std::span<std::uint64_t> found) const
{
    const Tables tables{_keys.data(), _heads.data(), _slots.data(), _mask};
    if (object._value != nullptr) {
        object.ForEachMember([&](std::string_view key, const Node& member) {
            if (auto position = FindPosition(tables, HeadOfKey(key), key.data(), key.size()); position != NotIndexed) {
                std::construct_at(&members[position].Member, member);
                MarkFound(found, position);
            }
        });
        return;
    }
    const auto* words = detail::WordsOf(object._element);
    const auto start = object._element.Index;
    if (detail::TypeOfWord(words[start]) != simdjson::internal::tape_type::START_OBJECT) {
        return;
    }
    const auto& document = *static_cast<const simdjson::dom::document*>(object._element.Tape);
    static const Value null;
    const std::size_t end = static_cast<std::uint32_t>(words[start]) - 1;
    std::size_t previous = 0;
    for (std::size_t index = start + 1; index < end;) {
        const auto key = detail::StringOfWord(document, words[index]);
        const auto head = HeadOfDocumentKey(key.data(), key.size());
        const std::size_t guess = _next[previous].load(std::memory_order_relaxed);
        auto position = guess - 1;
        if (guess == 0 || !IsKeyAt(tables, position, head, key.data(), key.size())) {
            position = FindPosition(tables, head, key.data(), key.size());
            if (position != NotIndexed) {
                _next[previous].store(static_cast<std::uint32_t>(position + 1), std::memory_order_relaxed);
            }
        }
        if (position != NotIndexed) {
            auto& member = *std::construct_at(&members[position].Member, null);
            MarkFound(found, position);
            member._value = nullptr;
            member._element = detail::DomElement{object._element.Tape, index + 1};
            member._kind = detail::KindOfWord(words, index + 1);
            previous = position + 1;
        }
        index = detail::AfterWord(words, index + 1);
    }
}

} // namespace engine::json
