#pragma once
// The parsed form of a JSON document. Objects keep the order of the document,
// because game data looks up "the first entry" and keeps numeric keys as text.

#include <nlohmann/json.hpp>

namespace engine::json {

using Value = nlohmann::ordered_json;

} // namespace engine::json

// The value's own members (its destructor alone is 20 KB of code) are compiled
// once, in Value.cpp, not in every source that holds a value.
extern template class nlohmann::basic_json<nlohmann::ordered_map>;
