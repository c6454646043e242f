#pragma once
// The positional parameter lists that story actions, script conditions and
// script commands share: defaults by descriptor, number reading (strict or
// lenient, as each kind needs) and writing back.

#include "IsoEngine/IsoCell.h"
#include "Static/Story/Quests/ParamValue.h"

#include <optional>
#include <string>
#include <vector>

namespace engine::json {
class Node;
} // namespace engine::json

namespace StoryParams {

// Entries may be null: a missing entry takes the kind's default.
using List = std::vector<std::optional<std::string>>;

// The set entry i, else the default of the first descriptor for i, else empty.
std::string StringParam(const std::optional<List>& params, const std::vector<ParamValue>* table, int i);
// 0 for empty text; std::invalid_argument for text that is no integer.
int StrictInt(const std::string& text, int i);
// 0 for text that is no integer.
int LenientInt(const std::string& text);
// None for text that is no invariant number (thousands commas allowed); 0 for empty text.
std::optional<float> Float(const std::string& text);
// 0 for empty text; std::invalid_argument for text that is no number.
float StrictFloat(const std::string& text, int i);
// Grows the list with unset entries up to i.
void SetParam(std::optional<List>& params, int i, std::string text);
void SetParam(std::optional<List>& params, int i, int j, IsoCell cell);
// Stores each descriptor's default where its entry is not set.
void SetParamsDefValues(std::optional<List>& params, const std::vector<ParamValue>* table);
// The "params" array of a node: strings as they are, numbers as their text.
List Read(const engine::json::Node& list);

} // namespace StoryParams
