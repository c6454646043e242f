/*
 * Looks up page variables by name and converts JSON values to booleans, text and name-value
 * objects. Copy, Flag and CopyText go through Find, so for them `vars` that is no object reads
 * like a missing name. ToBoolean throws on what it cannot convert, and Flag turns that into false.
 */
#include "Platform/Adapter/PageValue.h"

#include "engine/json/Mapper.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace {

std::string Trimmed(std::string text)
{
    // Takes unsigned char because std::isspace is undefined for negative values, which a plain
    // char of non-ASCII text can have.
    auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), blank));
    // base() of the reverse iterator points just past the last non-blank character. An all-blank
    // text is already empty here, so nothing is erased.
    text.erase(std::find_if_not(text.rbegin(), text.rend(), blank).base(), text.end());
    return text;
}

std::string Lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

bool PageValue::ToBoolean(const Value& value)
{
    if (value.is_boolean()) {
        return value.get<bool>();
    }
    // Comes before is_number, which also holds for floats: read as long long, 0.5 would become 0
    // and so false.
    if (value.is_number_float()) {
        return value.get<double>() != 0.0;
    }
    if (value.is_number()) {
        return value.get<long long>() != 0;
    }
    if (value.is_string()) {
        const std::string text = Lowered(Trimmed(value.get<std::string>()));
        if (text == "true" || text == "false") {
            return text == "true";
        }
    }
    throw std::invalid_argument("Can not convert " + engine::json::ToText(value) + " to Boolean");
}

std::string PageValue::ToText(const Value& value)
{
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_boolean()) {
        return value.get<bool>() ? "True" : "False";
    }
    if (value.is_null()) {
        return {};
    }
    return engine::json::ToText(value);
}

const PageValue::Value* PageValue::Find(const Value& vars, std::string_view name)
{
    if (!vars.is_object()) {
        return nullptr;
    }
    auto found = vars.find(std::string(name));
    return found != vars.end() ? &*found : nullptr;
}

void PageValue::CopyText(const Value& vars, std::string_view name, std::string& into)
{
    // A variable that is present but null still overwrites `into`, with an empty text.
    if (const Value* value = Find(vars, name)) {
        into = ToText(*value);
    }
}

// With '&', "a=1&b=2=3" gives a "1" and b "2". An empty text or a trailing separator leaves a
// piece without "=", so the whole result is none.
std::optional<PageValue::Value> PageValue::Pairs(const std::string& text, char separator)
{
    Value pairs = Value::object();
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        const std::string pair = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const std::size_t equals = pair.find('=');
        if (equals == std::string::npos) {
            return std::nullopt;
        }
        const std::size_t valueEnd = pair.find('=', equals + 1);
        pairs[pair.substr(0, equals)] =
            pair.substr(equals + 1, valueEnd == std::string::npos ? std::string::npos : valueEnd - equals - 1);
        if (end == std::string::npos) {
            return pairs;
        }
        start = end + 1;
    }
}

std::vector<std::string> PageValue::Texts(const Value* value)
{
    std::vector<std::string> texts;
    if (value != nullptr && value->is_array()) {
        for (const Value& element : *value) {
            texts.push_back(ToText(element));
        }
    }
    return texts;
}

PageValue::Value PageValue::Copy(const Value& vars, std::string_view name)
{
    const Value* value = Find(vars, name);
    return value != nullptr ? *value : Value();
}

bool PageValue::Flag(const Value& vars, std::string_view name)
{
    const Value* value = Find(vars, name);
    try {
        // A null variable ends as false too: Find returns it, ToBoolean throws and the catch
        // answers.
        return value != nullptr && ToBoolean(*value);
    } catch (const std::invalid_argument&) {
        return false;
    }
}
