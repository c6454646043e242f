#pragma once
// The parser's value behind a Node's opaque element. Only the sources that
// work on the parsed tape include this, so no other file pays for the parser's
// header.

#include "engine/json/Node.h"

#include <simdjson.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace engine::json::detail {

static_assert(sizeof(simdjson::dom::element) == sizeof(DomElement));
static_assert(std::is_trivially_copyable_v<simdjson::dom::element>);

// The element's place on its document's tape, read word by word: the tape's
// layout is simdjson's documented format, and its inline readers cost no call
// into the library.
inline simdjson::internal::tape_ref ToTape(const DomElement& element)
{
    return {static_cast<const simdjson::dom::document*>(element.Tape), element.Index};
}

inline DomElement FromDom(const simdjson::dom::element& dom)
{
    DomElement element;
    std::memcpy(&element, static_cast<const void*>(&dom), sizeof element);
    return element;
}

// The document's raw tape words, for loops that read every word of an object:
// one load of the buffer's address instead of one a word.
inline const std::uint64_t* WordsOf(const DomElement& element)
{
    return static_cast<const simdjson::dom::document*>(element.Tape)->tape.get();
}

// A number's bits: the word after its type word.
inline std::uint64_t NumberWordOf(const DomElement& element)
{
    return WordsOf(element)[element.Index + 1];
}

inline simdjson::internal::tape_type TypeOfWord(std::uint64_t word)
{
    return static_cast<simdjson::internal::tape_type>(word >> 56);
}

// Per type letter of a tape word: the node kind of its value, and how many
// words a scalar of it takes. Tables, as these run for every member read and
// a switch over the letters costs a bounds check and an indirect jump.
struct WordTables {
    std::array<NodeKind, 256> Kind{};
    std::array<std::uint8_t, 256> Width{};

    constexpr WordTables()
    {
        using simdjson::internal::tape_type;
        Width.fill(1);
        Kind[static_cast<std::uint8_t>(tape_type::TRUE_VALUE)] = NodeKind::Boolean;
        Kind[static_cast<std::uint8_t>(tape_type::FALSE_VALUE)] = NodeKind::Boolean;
        Kind[static_cast<std::uint8_t>(tape_type::INT64)] = NodeKind::Unsigned;
        Kind[static_cast<std::uint8_t>(tape_type::UINT64)] = NodeKind::Unsigned;
        Kind[static_cast<std::uint8_t>(tape_type::DOUBLE)] = NodeKind::Float;
        Kind[static_cast<std::uint8_t>(tape_type::STRING)] = NodeKind::String;
        Kind[static_cast<std::uint8_t>(tape_type::START_ARRAY)] = NodeKind::Array;
        Kind[static_cast<std::uint8_t>(tape_type::START_OBJECT)] = NodeKind::Object;
        Width[static_cast<std::uint8_t>(tape_type::INT64)] = 2;
        Width[static_cast<std::uint8_t>(tape_type::UINT64)] = 2;
        Width[static_cast<std::uint8_t>(tape_type::DOUBLE)] = 2;
    }
};

inline constexpr WordTables TapeLetters{};

// The tape keeps every integer that fits as int64; the kinds follow nlohmann's.
inline NodeKind KindOfWord(const std::uint64_t* words, std::size_t index)
{
    const auto type = TypeOfWord(words[index]);
    if (type == simdjson::internal::tape_type::INT64 && static_cast<std::int64_t>(words[index + 1]) < 0) {
        return NodeKind::Integer;
    }
    return TapeLetters.Kind[static_cast<std::uint8_t>(type)];
}

inline NodeKind KindOnTape(const simdjson::internal::tape_ref& tape)
{
    return KindOfWord(tape.doc->tape.get(), tape.json_index);
}

// The place after the value at index: past a container's closing word, past
// a number's second word, else the next word.
inline std::size_t AfterWord(const std::uint64_t* words, std::size_t index)
{
    const auto type = TypeOfWord(words[index]);
    if (type == simdjson::internal::tape_type::START_OBJECT || type == simdjson::internal::tape_type::START_ARRAY) {
        return static_cast<std::uint32_t>(words[index]);
    }
    return index + TapeLetters.Width[static_cast<std::uint8_t>(type)];
}

// The text of a string (or key) word: its length, then its bytes, sit in the
// document's string buffer, followed by a zero and, after the last, padding.
inline std::string_view StringOfWord(const simdjson::dom::document& document, std::uint64_t word)
{
    const auto* at = document.string_buf.get() + (word & simdjson::internal::JSON_VALUE_MASK);
    std::uint32_t length = 0;
    std::memcpy(&length, at, sizeof length);
    return {reinterpret_cast<const char*>(at + sizeof length), length};
}

// visit(index on the tape) for each element of an array, or each key of an
// object (its value follows at index + 1).
template <class Visit>
void EachOnTape(const simdjson::internal::tape_ref& tape, Visit&& visit)
{
    const auto* words = tape.doc->tape.get();
    const bool isObject = TypeOfWord(words[tape.json_index]) == simdjson::internal::tape_type::START_OBJECT;
    const std::size_t end = static_cast<std::uint32_t>(words[tape.json_index]) - 1;
    for (std::size_t index = tape.json_index + 1; index < end;) {
        visit(index);
        index = AfterWord(words, isObject ? index + 1 : index);
    }
}

} // namespace engine::json::detail
