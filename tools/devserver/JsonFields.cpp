/*
 * Parses outside text and reads typed members from it without throwing on a wrong shape. Parsing
 * first scans the raw text for nesting depth and only then builds the value; the object form adds
 * one more type test to the document form. The field readers share one lookup that treats a
 * non-object like an object without the key, so they can be chained on whatever came in.
 */
#include "tools/devserver/JsonFields.h"

#include <limits>

namespace devserver {

namespace {

// The outermost bracket counts as 1, so 64 open brackets pass and the 65th is refused.
constexpr int MaxNesting = 64;

// Counts brackets outside strings; the parser itself would accept any depth.
bool NestsTooDeep(std::string_view text)
{
    int depth = 0;
    bool inString = false;
    // A quote after a backslash does not end the string, so in "a\"[" the bracket is still text
    // and is not counted.
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > MaxNesting) {
                return true;
            }
        } else if (c == '}' || c == ']') {
            // Surplus closing brackets can take the depth below zero, but the parser then stops
            // with an error at the first of them.
            --depth;
        }
    }
    return false;
}

// The pointer leads into the object itself. An ordered_json object keeps its members in a vector,
// so adding a member can leave the pointer dangling.
const Json* Member(const Json& object, std::string_view key)
{
    if (!object.is_object()) {
        return nullptr;
    }
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

} // namespace

std::optional<Json> ParseObject(std::string_view text)
{
    auto value = ParseDocument(text);
    if (!value || !value->is_object()) {
        return std::nullopt;
    }
    return value;
}

std::optional<Json> ParseDocument(std::string_view text)
{
    if (NestsTooDeep(text)) {
        return std::nullopt;
    }
    // The last argument turns exceptions off: invalid text gives a discarded value, which is
    // neither object nor array and so fails the next test.
    Json value = Json::parse(text, nullptr, false);
    if (!value.is_object() && !value.is_array()) {
        return std::nullopt;
    }
    return value;
}

std::string TextField(const Json& object, std::string_view key)
{
    const Json* member = Member(object, key);
    return member != nullptr && member->is_string() ? member->get<std::string>() : std::string();
}

std::optional<std::int64_t> IntegerField(const Json& object, std::string_view key)
{
    const Json* member = Member(object, key);
    // A number written with a fraction, even 3.0, is stored as floating point and reads as absent.
    if (member == nullptr || !member->is_number_integer()) {
        return std::nullopt;
    }
    // Values above the signed maximum would turn negative in the conversion, so
    // 9223372036854775808 reads as absent.
    if (member->is_number_unsigned()) {
        const auto value = member->get<std::uint64_t>();
        return value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) ? std::nullopt
                                                              : std::optional<std::int64_t>(value);
    }
    return member->get<std::int64_t>();
}

bool BoolField(const Json& object, std::string_view key)
{
    const Json* member = Member(object, key);
    return member != nullptr && member->is_boolean() && member->get<bool>();
}

const Json& ArrayField(const Json& object, std::string_view key)
{
    // Static, because the returned reference has to outlive the call.
    static const Json none = Json::array();
    const Json* member = Member(object, key);
    return member != nullptr && member->is_array() ? *member : none;
}

std::string Dump(const Json& value)
{
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

const Json* ObjectField(const Json& object, std::string_view key)
{
    const Json* member = Member(object, key);
    return member != nullptr && member->is_object() ? member : nullptr;
}

Json ErrorAnswer(std::string_view text)
{
    return Json{{"error", text}};
}

} // namespace devserver
