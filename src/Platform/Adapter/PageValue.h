#pragma once
// Reads the hosting page's variables and answers as the adapters expect them:
// a value converts to a boolean or to text the way the JSON library converts
// it, and a variable counts as present whatever its value.

#include "engine/json/Value.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class PageValue {
public:
    using Value = engine::json::Value;

    // Booleans as they are, numbers true when not 0, texts "true" or "false" in
    // any case; anything else throws std::invalid_argument naming the value.
    static bool ToBoolean(const Value& value);
    // Texts as they are, numbers in decimal, booleans "True" or "False", null as
    // "", objects and arrays as JSON text.
    static std::string ToText(const Value& value);
    // The variable of that name, or null when `vars` is no object or lacks it.
    static const Value* Find(const Value& vars, std::string_view name);
    // A copy of the variable, null when absent.
    static Value Copy(const Value& vars, std::string_view name);
    // The variable as a boolean; absent or not convertible is false.
    static bool Flag(const Value& vars, std::string_view name);
    // Each element of an array as text; nothing for anything else.
    static std::vector<std::string> Texts(const Value* value);
    // The variable as text into `into`, left as it is when absent.
    static void CopyText(const Value& vars, std::string_view name, std::string& into);
    // Every "name=value" piece of the text split at `separator` as a member (a
    // later name wins; a value ends at a further "="); none when a piece lacks "=".
    static std::optional<Value> Pairs(const std::string& text, char separator);
};
