#pragma once
// Readers and writers of the pieces that quest records and story nodes share:
// type keys, integers, parameter lists and subject lists.

#include "Static/Items/SubjectCount.h"

#include "engine/json/Value.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::json {
class Node;
} // namespace engine::json

namespace StoryNodeReading {

// The node's "type"; empty when it has none, which no registry knows.
std::string_view TypeKey(const engine::json::Node& node);
// None for a value that is no integer within int's range.
std::optional<int> IntOf(const engine::json::Node& node);
// Strings as they are, numbers as their text, anything else a null entry.
std::vector<std::optional<std::string>> ParamsOf(const engine::json::Node& list);
// An empty place for an entry that names no subject.
std::vector<std::optional<SubjectCount>> SubjectsOf(const engine::json::Node& list);
engine::json::Value SubjectsValue(const std::vector<std::optional<SubjectCount>>& subjects);
// A member kept as its JSON text, so a kind that does not model it yet still
// writes it back; none when the node lacks it.
std::optional<std::string> RawMember(const engine::json::Node& node, std::string_view key);
void WriteRawMember(engine::json::Value& node, std::string_view key, const std::optional<std::string>& text);

} // namespace StoryNodeReading
