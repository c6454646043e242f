/*
 * Resolves path strings against a JSON tree. ParseJsonPath first turns the whole path into steps,
 * and SelectToken then walks them with Child, each step starting from the node the last one found.
 * A malformed path therefore fails before any node is looked up, and a missing child ends the walk
 * at once.
 */
#include "UI/Utils/JsonUtils.h"

#include <charconv>
#include <string>

namespace {

// One step of a path: a member name or an array index.
struct JsonPathStep {
    std::string Key;
    // Decides the kind of step: when set, Key is ignored; when not, Key is the member name, even
    // an empty one.
    std::optional<std::size_t> Index;
};

bool IsJsonNameChar(char c)
{
    return c != '.' && c != '[' && c != ']';
}

// Reads "[...]" at `at`: a quoted name or a whole number. False when malformed.
bool ReadBracketStep(std::string_view path, std::size_t& at, JsonPathStep& step)
{
    // The first ']' ends the step, so a quoted name can hold dots and spaces but no ']'.
    const std::size_t close = path.find(']', at);
    if (close == std::string_view::npos) {
        return false;
    }
    std::string_view inside = path.substr(at + 1, close - at - 1);
    at = close + 1;
    if (inside.size() >= 2 && (inside.front() == '\'' || inside.front() == '"') && inside.back() == inside.front()) {
        step.Key = std::string(inside.substr(1, inside.size() - 2));
        return true;
    }
    std::size_t index = 0;
    auto [last, error] = std::from_chars(inside.data(), inside.data() + inside.size(), index);
    // The number must fill the brackets: "2x", "-1" and an index too large for size_t are all
    // malformed.
    if (inside.empty() || error != std::errc() || last != inside.data() + inside.size()) {
        return false;
    }
    step.Index = index;
    return true;
}

// "$.items[0].count" gives the steps items, 0 and count. "$" or an empty path gives no steps,
// which selects the starting token itself.
std::optional<std::vector<JsonPathStep>> ParseJsonPath(std::string_view path)
{
    std::vector<JsonPathStep> steps;
    std::size_t at = path.starts_with('$') ? 1 : 0;
    bool first = true;
    while (at < path.size()) {
        JsonPathStep step;
        if (path[at] == '[') {
            if (!ReadBracketStep(path, at, step)) {
                return std::nullopt;
            }
        } else {
            if (path[at] == '.') {
                ++at;
            } else if (!first || path.starts_with('$')) {
                // Only the first name of a path without "$" may lack its dot: "a.b" passes, "$a"
                // and "[0]a" do not.
                return std::nullopt;
            }
            const std::size_t begin = at;
            while (at < path.size() && IsJsonNameChar(path[at])) {
                ++at;
            }
            // Catches a dot with no name after it, as in "a..b" or "a.".
            if (at == begin) {
                return std::nullopt;
            }
            step.Key = std::string(path.substr(begin, at - begin));
        }
        steps.push_back(std::move(step));
        first = false;
    }
    return steps;
}

} // namespace

std::optional<engine::json::Node> JsonUtils::Child(const engine::json::Node& token, std::string_view key)
{
    return token.Find(key);
}

std::optional<engine::json::Node> JsonUtils::Child(const engine::json::Node& token, std::size_t index)
{
    std::optional<engine::json::Node> found;
    if (token.IsArray() && index < token.Size()) {
        token.ForEachElement([&](std::size_t i, engine::json::Node element) {
            if (i == index) {
                found = element;
            }
        });
    }
    return found;
}

std::optional<engine::json::Node> JsonUtils::SelectToken(const engine::json::Node& token, std::string_view path)
{
    std::optional<std::vector<JsonPathStep>> steps = ParseJsonPath(path);
    if (!steps) {
        return std::nullopt;
    }
    std::optional<engine::json::Node> current = token;
    for (const JsonPathStep& step : *steps) {
        current = step.Index ? Child(*current, *step.Index) : Child(*current, step.Key);
        if (!current) {
            return std::nullopt;
        }
    }
    return current;
}
