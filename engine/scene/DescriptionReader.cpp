/*
 * Turns a JSON description into typed values, with a fallback for whatever is absent or unusable.
 * ParseObject gives the document; the typed readers then take it, or an object nested in it, and
 * look keys up through Member. Refusals are logged through WrongType or Warn under the source
 * name, the only state kept here, so the reads can come in whatever order.
 */
#include "engine/scene/DescriptionReader.h"

#include "engine/core/Log.h"
#include "engine/json/Parser.h"

#include <limits>

namespace engine {

// The shared parser refuses a document nested deeper than json::MaxDepth: the
// scenes and templates are built by walking their nodes recursively, and a
// deep enough file would overflow the stack.
std::optional<DescriptionReader::Json> DescriptionReader::ParseObject(std::string_view text) const
{
    json::Problems problems;
    std::optional<Json> document = json::Parse(text, &problems);
    if (!document || !document->is_object()) {
        // The parser may have no problem to report, as when the text is a valid list, so the
        // detail is optional.
        Log::Write(LogLevel::Error,
            "[" + _source + "] is not a JSON object" + (problems.empty() ? "" : ": " + problems.front().ToString()));
        return std::nullopt;
    }
    return document;
}

const DescriptionReader::Json* DescriptionReader::Member(const Json& object, const char* key) const
{
    auto found = object.find(key);
    // An explicit null counts as absent: {"speed": null} gives the fallback with no warning. The
    // pointer leads into `object` and is good only while that lives unchanged.
    return found != object.end() && !found->is_null() ? &*found : nullptr;
}

std::string DescriptionReader::String(const Json& object, const char* key, std::string fallback) const
{
    const Json* member = Member(object, key);
    if (member == nullptr) {
        return fallback;
    }
    if (!member->is_string()) {
        WrongType(key, "text");
        return fallback;
    }
    return member->get<std::string>();
}

float DescriptionReader::Number(const Json& object, const char* key, float fallback) const
{
    // lowest() is the most negative float; min() is the smallest positive normal one and would
    // refuse zero and negatives.
    return Number(object, key, fallback, std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max());
}

float DescriptionReader::Number(const Json& object, const char* key, float fallback, float low, float high) const
{
    const Json* member = Member(object, key);
    if (member == nullptr) {
        return fallback;
    }
    return Bounded(*member, key, low, high).value_or(fallback);
}

std::optional<float> DescriptionReader::Bounded(const Json& value, const char* key, float low, float high) const
{
    if (!value.is_number()) {
        WrongType(key, "a number");
        return std::nullopt;
    }
    const double number = value.get<double>();
    // Tested as a double, before narrowing, so 1e300 is refused rather than cast out of float's
    // range. The negated form also refuses NaN, which fails every comparison. Both ends are
    // allowed.
    if (!(number >= low && number <= high)) {
        Warn(std::string("\"") + key + "\" holds " + value.dump() + ", outside " + Json(low).dump() + ".."
            + Json(high).dump() + "; the default is kept");
        return std::nullopt;
    }
    return static_cast<float>(number);
}

int DescriptionReader::Integer(const Json& object, const char* key, int fallback) const
{
    const Json* member = Member(object, key);
    if (member == nullptr) {
        return fallback;
    }
    // 3.0 is refused as well, since the library stores it as a floating-point number.
    if (!member->is_number_integer()) {
        WrongType(key, "a whole number");
        return fallback;
    }
    // A double holds each int exactly, so the range test is exact: 3000000000 is refused, where a
    // direct read as int would wrap.
    auto value = member->get<double>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        WrongType(key, "a whole number in range");
        return fallback;
    }
    return static_cast<int>(value);
}

bool DescriptionReader::Flag(const Json& object, const char* key, bool fallback) const
{
    const Json* member = Member(object, key);
    if (member == nullptr) {
        return fallback;
    }
    if (!member->is_boolean()) {
        WrongType(key, "true or false");
        return fallback;
    }
    return member->get<bool>();
}

std::vector<std::reference_wrapper<const DescriptionReader::Json>> DescriptionReader::Objects(
    const Json& object, const char* key) const
{
    std::vector<std::reference_wrapper<const Json>> objects;
    const Json* member = Member(object, key);
    if (member == nullptr) {
        return objects;
    }
    if (!member->is_array()) {
        WrongType(key, "a list");
        return objects;
    }
    for (const Json& item : *member) {
        if (item.is_object()) {
            objects.emplace_back(item);
        } else {
            // Only the offending item is dropped: [{}, 3, {}] gives two objects and one warning,
            // so indices can differ from the file's.
            WrongType(key, "a list of objects");
        }
    }
    return objects;
}

void DescriptionReader::Warn(const std::string& problem) const
{
    Log::Write(LogLevel::Warning, "[" + _source + "] " + problem);
}

void DescriptionReader::WrongType(const char* key, const char* expected) const
{
    Warn(std::string("\"") + key + "\" is not " + expected + "; the default is kept");
}

} // namespace engine
