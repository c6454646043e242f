#pragma once
// The parser's value behind a Node's opaque element. Only the sources that
// work on the parsed tape include this, so no other file pays for the parser's
// header.

#include "engine/json/Node.h"

#include <simdjson.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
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

// The tape keeps every integer that fits as int64; the kinds follow nlohmann's.
inline NodeKind KindOnTape(const simdjson::internal::tape_ref& tape)
{
    using simdjson::internal::tape_type;
    switch (tape.tape_ref_type()) {
    case tape_type::TRUE_VALUE:
    case tape_type::FALSE_VALUE: return NodeKind::Boolean;
    case tape_type::INT64: return tape.next_tape_value<std::int64_t>() < 0 ? NodeKind::Integer : NodeKind::Unsigned;
    case tape_type::UINT64: return NodeKind::Unsigned;
    case tape_type::DOUBLE: return NodeKind::Float;
    case tape_type::STRING: return NodeKind::String;
    case tape_type::START_ARRAY: return NodeKind::Array;
    case tape_type::START_OBJECT: return NodeKind::Object;
    default: return NodeKind::Null;
    }
}

// visit(index on the tape) for each element of an array, or each key of an
// object (its value follows at index + 1).
template <class Visit>
void EachOnTape(const simdjson::internal::tape_ref& tape, Visit&& visit)
{
    using simdjson::internal::tape_ref;
    const bool isObject = tape.tape_ref_type() == simdjson::internal::tape_type::START_OBJECT;
    const auto end = tape.matching_brace_index() - 1;
    for (std::size_t index = tape.json_index + 1; index < end;) {
        visit(index);
        index = tape_ref(tape.doc, isObject ? index + 1 : index).after_element();
    }
}

} // namespace engine::json::detail
