#pragma once
// The parser's value behind a Node's opaque element. Only the sources that
// work on the parsed tape include this, so no other file pays for the parser's
// header.

#include "engine/json/Node.h"

#include <simdjson.h>

#include <cstring>
#include <type_traits>

namespace engine::json::detail {

static_assert(sizeof(simdjson::dom::element) == sizeof(DomElement));
static_assert(std::is_trivially_copyable_v<simdjson::dom::element>);

inline simdjson::dom::element ToDom(const DomElement& element)
{
    simdjson::dom::element dom;
    std::memcpy(static_cast<void*>(&dom), &element, sizeof element);
    return dom;
}

inline DomElement FromDom(const simdjson::dom::element& dom)
{
    DomElement element;
    std::memcpy(&element, static_cast<const void*>(&dom), sizeof element);
    return element;
}

} // namespace engine::json::detail
