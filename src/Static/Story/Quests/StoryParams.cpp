/*
 * Reads and edits story parameters, which are kept as a list of optional texts. StringParam finds
 * the text for an index, falling back to the table of defaults, and the number functions turn such
 * text into values. The strict ones throw on bad text, while LenientInt gives 0 and Float gives
 * none. SetParam and SetParamsDefValues grow the list when an index lies beyond its end.
 */
#include "Static/Story/Quests/StoryParams.h"

#include "Static/Story/Quests/StoryNodeReading.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string_view>

namespace {

std::string_view TrimmedParamText(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    // For " 12 " the first kept character is at 1 and the last at 2, so the length is 2 - 1 + 1 =
    // 2.
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::string_view WithoutPlus(std::string_view digits)
{
    // std::from_chars accepts no leading plus, so one is dropped here; "++5" still fails to parse.
    if (digits.starts_with('+')) {
        digits.remove_prefix(1);
    }
    return digits;
}

std::optional<int> ParsedInt(const std::string& text)
{
    const std::string_view digits = WithoutPlus(TrimmedParamText(text));
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The number must use up the whole text: "12a" stops at the letter and gives none, as does a
    // value outside int's range.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

namespace StoryParams {

std::string StringParam(const std::optional<List>& params, const std::vector<ParamValue>* table, int i)
{
    // Only an entry that is set counts as given, but an empty string is set and hides the default.
    // A null entry falls through to the table.
    if (params && i >= 0 && static_cast<std::size_t>(i) < params->size() && (*params)[static_cast<std::size_t>(i)]) {
        return *(*params)[static_cast<std::size_t>(i)];
    }
    if (table != nullptr) {
        // Table entries are matched by their Index, so their order in the table does not matter.
        const auto found = std::find_if(table->begin(), table->end(), [i](const ParamValue& entry) { return entry.Index == i; });
        if (found != table->end() && found->Default) {
            return *found->Default;
        }
    }
    return {};
}

int StrictInt(const std::string& text, int i)
{
    // Only truly empty text means 0; text of blanks alone is trimmed to nothing in ParsedInt and
    // throws.
    if (text.empty()) {
        return 0;
    }
    const std::optional<int> value = ParsedInt(text);
    if (!value) {
        throw std::invalid_argument("The story parameter " + std::to_string(i) + " is no integer: " + text);
    }
    return *value;
}

int LenientInt(const std::string& text) { return ParsedInt(text).value_or(0); }

std::optional<float> Float(const std::string& text)
{
    std::string number;
    for (const char c : TrimmedParamText(text)) {
        // Commas are dropped as group separators, so "1,500.5" reads as 1500.5; a comma is not a
        // decimal point.
        if (c != ',') {
            number += c;
        }
    }
    // Tests the text as passed in, so empty text is 0 while text of blanks or commas alone gives
    // none below.
    if (text.empty()) {
        return 0.0f;
    }
    const std::string_view digits = WithoutPlus(number);
    float value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

float StrictFloat(const std::string& text, int i)
{
    const std::optional<float> value = Float(text);
    if (!value) {
        throw std::invalid_argument("The story parameter " + std::to_string(i) + " is no number: " + text);
    }
    return *value;
}

void SetParam(std::optional<List>& params, int i, std::string text)
{
    if (!params) {
        params.emplace();
    }
    if (params->size() <= static_cast<std::size_t>(i)) {
        // Places skipped by the growth stay empty: setting index 2 in a list of one leaves entry 1
        // empty, and StringParam answers it with the default. The index must not be negative.
        params->resize(static_cast<std::size_t>(i) + 1);
    }
    (*params)[static_cast<std::size_t>(i)] = std::move(text);
}

void SetParam(std::optional<List>& params, int i, int j, IsoCell cell)
{
    SetParam(params, i, std::to_string(cell.x));
    SetParam(params, j, std::to_string(cell.y));
}

void SetParamsDefValues(std::optional<List>& params, const std::vector<ParamValue>* table)
{
    if (table == nullptr) {
        return;
    }
    // Fills gaps only: with defaults "0" and "1" for indexes 0 and 1, the list ["5"] becomes ["5",
    // "1"]. An entry already set, even to an empty string, is kept, and an empty table does not
    // create a list.
    for (const ParamValue& descriptor : *table) {
        const auto index = static_cast<std::size_t>(descriptor.Index);
        if (!params) {
            params.emplace();
        }
        if (params->size() <= index) {
            params->resize(index + 1);
        }
        if (!(*params)[index]) {
            (*params)[index] = descriptor.Default;
        }
    }
}

List Read(const engine::json::Node& list) { return StoryNodeReading::ParamsOf(list); }

} // namespace StoryParams
