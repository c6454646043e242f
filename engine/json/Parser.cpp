#include "engine/json/Parser.h"

#include "engine/json/ReadContext.h"

#include <cstddef>
#include <string>

namespace engine::json {

namespace {

struct Position {
    std::size_t Line = 1;
    std::size_t Column = 1;
};

Position PositionOf(std::string_view text, std::size_t offset)
{
    Position position;
    for (std::size_t i = 0; i < offset; ++i) {
        if (text[i] == '\n') {
            ++position.Line;
            position.Column = 1;
        } else {
            ++position.Column;
        }
    }
    return position;
}

// Offset of the first bracket that opens level MaxDepth + 1, if any. Brackets
// inside strings do not count.
std::optional<std::size_t> FindTooDeep(std::string_view text)
{
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > MaxDepth) {
                return i;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::nullopt;
}

// nlohmann's messages start with "[json.exception.<kind>.<id>] ".
std::string WithoutExceptionTag(std::string_view message)
{
    if (!message.empty() && message.front() == '[') {
        auto end = message.find("] ");
        if (end != std::string_view::npos) {
            message.remove_prefix(end + 2);
        }
    }
    return std::string(message);
}

} // namespace

std::optional<Value> Parse(std::string_view text, Problems* problems)
{
    ReadContext context(problems);
    if (auto tooDeep = FindTooDeep(text)) {
        auto position = PositionOf(text, *tooDeep);
        context.Report("nested deeper than " + std::to_string(MaxDepth) + " levels at line "
            + std::to_string(position.Line) + ", column " + std::to_string(position.Column));
        return std::nullopt;
    }
    try {
        return Value::parse(text.begin(), text.end());
    } catch (const Value::exception& error) {
        context.Report(WithoutExceptionTag(error.what()));
        return std::nullopt;
    }
}

} // namespace engine::json
