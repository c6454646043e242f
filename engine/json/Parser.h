#pragma once
// Text to document. Never throws: malformed text, numbers too large for a
// double and documents nested deeper than MaxDepth are reported and give none.

#include "engine/json/Problem.h"
#include "engine/json/Value.h"

#include <optional>
#include <string_view>

namespace engine::json {

// Deeper documents are refused before parsing, so nothing recursive (copies,
// writing, reading) ever walks an unbounded depth.
inline constexpr int MaxDepth = 512;

// Problems go to the list when one is given, else to the log as warnings.
std::optional<Value> Parse(std::string_view text, Problems* problems = nullptr);

} // namespace engine::json
