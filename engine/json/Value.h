#pragma once
// The parsed form of a JSON document. Objects keep the order of the document,
// because game data looks up "the first entry" and keeps numeric keys as text.

#include <nlohmann/json.hpp>

namespace engine::json {

using Value = nlohmann::ordered_json;

} // namespace engine::json
