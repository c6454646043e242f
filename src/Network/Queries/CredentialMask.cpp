#include "Network/Queries/CredentialMask.h"

#include "engine/json/Mapper.h"
#include "engine/json/Parser.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::size_t SkipSpaces(std::string_view text, std::size_t at)
{
    while (at < text.size() && IsSpace(text[at])) {
        ++at;
    }
    return at;
}

// The position after the closing quote of the string opening at `open`, or the end.
std::size_t StringEnd(std::string_view text, std::size_t open)
{
    for (std::size_t at = open + 1; at < text.size(); ++at) {
        if (text[at] == '\\') {
            ++at;
        } else if (text[at] == '"') {
            return at + 1;
        }
    }
    return text.size();
}

// The position after a plain value (number, true, false, null) starting at `start`.
std::size_t PlainValueEnd(std::string_view text, std::size_t start)
{
    std::size_t at = start;
    while (at < text.size() && !IsSpace(text[at]) && text[at] != ',' && text[at] != '}' && text[at] != ']') {
        ++at;
    }
    return at;
}

// A text value holding a JSON object or list, masked inside and written as a
// text again; any other token as it is. Each level of text inside text doubles
// its escapes, so the nesting this follows is bounded by the token's length.
std::string MaskedToken(std::string_view token)
{
    if (token.size() < 3 || (token[1] != '{' && token[1] != '[')) {
        return std::string(token);
    }
    engine::json::Problems problems;
    const std::optional<engine::json::Value> text = engine::json::Parse(token, &problems);
    if (!text || !text->is_string()) {
        return std::string(token);
    }
    const std::string& inner = text->get_ref<const std::string&>();
    const std::string masked = CredentialMask::Mask(inner);
    return masked == inner ? std::string(token) : engine::json::ToText(engine::json::Value(masked));
}

} // namespace

bool CredentialMask::IsCredentialKey(std::string_view key)
{
    return std::find(KEYS.begin(), KEYS.end(), key) != KEYS.end();
}

std::string CredentialMask::Mask(std::string_view json)
{
    std::string masked;
    masked.reserve(json.size());
    std::size_t at = 0;
    while (at < json.size()) {
        if (json[at] != '"') {
            masked += json[at++];
            continue;
        }
        std::size_t end = StringEnd(json, at);
        std::string_view token = json.substr(at, end - at);
        at = end;
        std::size_t colon = SkipSpaces(json, at);
        bool isKey = colon < json.size() && json[colon] == ':';
        masked += isKey ? std::string(token) : MaskedToken(token);
        if (!isKey || token.size() < 2 || !IsCredentialKey(token.substr(1, token.size() - 2))) {
            continue;
        }
        std::size_t value = SkipSpaces(json, colon + 1);
        masked += json.substr(at, value - at);
        if (value >= json.size() || json[value] == '{' || json[value] == '[') {
            at = value;
            continue;
        }
        bool isText = json[value] == '"';
        at = isText ? StringEnd(json, value) : PlainValueEnd(json, value);
        masked += isText ? "\"" + std::string(MASK) + "\"" : std::string(MASK);
    }
    return masked;
}
