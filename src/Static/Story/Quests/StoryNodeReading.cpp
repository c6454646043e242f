/*
 * Converts pieces of quest JSON to plain values and back. The readers do not throw on an
 * unexpected kind themselves but answer with an empty value, leaving the decision to the caller.
 * Lists keep an empty place for each entry they cannot read, so positions stay the same. RawMember
 * and WriteRawMember form a pair that carries a member through loading and saving as text.
 */
#include "Static/Story/Quests/StoryNodeReading.h"

#include "engine/json/Node.h"

#include <limits>

namespace StoryNodeReading {

// The result is a view and not a copy, so a caller that outlives the JSON data has to copy it.
std::string_view TypeKey(const engine::json::Node& node)
{
    const auto type = node.Find("type");
    return type && type->IsString() ? type->GetString() : std::string_view();
}

std::optional<int> IntOf(const engine::json::Node& node)
{
    // The bounds are 64 bits wide so that the comparison comes before narrowing: 2147483647
    // passes, while 2147483648 gives none instead of wrapping.
    constexpr auto low = static_cast<std::int64_t>(std::numeric_limits<int>::min());
    constexpr auto high = static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    if (node.Kind() == engine::json::NodeKind::Unsigned && node.GetUnsigned() <= high) {
        return static_cast<int>(node.GetUnsigned());
    }
    if (node.Kind() == engine::json::NodeKind::Integer && node.GetInteger() >= low) {
        return static_cast<int>(node.GetInteger());
    }
    return std::nullopt;
}

std::vector<std::optional<std::string>> ParamsOf(const engine::json::Node& list)
{
    std::vector<std::optional<std::string>> params;
    params.reserve(list.Size());
    list.ForEachElement([&params](std::size_t, const engine::json::Node& entry) {
        if (entry.IsString()) {
            params.emplace_back(std::string(entry.GetString()));
        } else if (entry.IsNumber()) {
            params.emplace_back(entry.ToValue().dump());
        } else {
            // Parameters are addressed by index, so an unusable entry must still take its place:
            // ["a", 5, true] becomes "a", "5" and an empty entry.
            params.emplace_back();
        }
    });
    return params;
}

std::vector<std::optional<SubjectCount>> SubjectsOf(const engine::json::Node& list)
{
    std::vector<std::optional<SubjectCount>> subjects;
    subjects.reserve(list.Size());
    list.ForEachElement(
        [&subjects](std::size_t, const engine::json::Node& entry) { subjects.push_back(SubjectCount::FromData(entry)); });
    return subjects;
}

engine::json::Value SubjectsValue(const std::vector<std::optional<SubjectCount>>& subjects)
{
    engine::json::Value list = engine::json::Value::array();
    for (const auto& subject : subjects) {
        // An empty value stands in for a missing subject, so the written list has the length and
        // order of the one read.
        list.push_back(subject ? subject->Serialize() : engine::json::Value());
    }
    return list;
}

std::optional<std::string> RawMember(const engine::json::Node& node, std::string_view key)
{
    const auto member = node.Find(key);
    // The text is full JSON, so a string member keeps its quotes and parses back as a string.
    return member ? std::optional<std::string>(member->ToValue().dump()) : std::nullopt;
}

void WriteRawMember(engine::json::Value& node, std::string_view key, const std::optional<std::string>& text)
{
    // No text means no member is written, rather than a null one. Text that is present must be
    // valid JSON, as RawMember produces it.
    if (text) {
        node[std::string(key)] = engine::json::Value::parse(*text);
    }
}

} // namespace StoryNodeReading
