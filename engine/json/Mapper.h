#pragma once
// Records to JSON and back. Include this next to a record to declare its
// Mapping (see Mapping.h) and wherever records are read or written.
//
// Reading never throws: problems go to the caller's list when one is given,
// else to the log as warnings, and every member that could not be read keeps
// its default.

#include "engine/json/Document.h"
#include "engine/json/Field.h"
#include "engine/json/Mapping.h"
#include "engine/json/Node.h"
#include "engine/json/Parser.h"
#include "engine/json/Problem.h"
#include "engine/json/ReadContext.h"
#include "engine/json/Value.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine::json {

enum class Indent { Compact, Indented };

// A value of the wrong kind at the root gives a default T (and a report).
template <class T>
T FromJson(const Value& value, Problems* problems = nullptr)
{
    ReadContext context(problems);
    T out{};
    Codec<T>::Read(Node(value), out, context);
    return out;
}

// The text parsed into a document of its own, which the records read from it
// may share (Subtree); none, with the problems reported, when it does not parse.
std::shared_ptr<const Document> ParseShared(std::string_view text, Problems* problems = nullptr);

// None when the text is not JSON or its root is not a T.
template <class T>
std::optional<T> FromText(std::string_view text, Problems* problems = nullptr)
{
    auto document = ParseShared(text, problems);
    if (!document) {
        return std::nullopt;
    }
    ReadContext context(problems, document);
    T out{};
    auto root = document->Root();
    if (!Codec<T>::Read(root, out, context)) {
        if (root.IsNull()) {
            context.Report("the document is null");
        }
        return std::nullopt;
    }
    return out;
}

template <class T>
Value ToJson(const T& value)
{
    return detail::Written([&value](Value& out) { Codec<T>::Write(value, out); });
}

// Compact text is exactly nlohmann's dump(): no spaces, document order. Bytes
// that are not UTF-8 are written as U+FFFD instead of failing.
std::string ToText(const Value& value, Indent indent = Indent::Compact);

template <class T>
std::string ToText(const T& value, Indent indent = Indent::Compact)
{
    return ToText(ToJson(value), indent);
}

} // namespace engine::json
