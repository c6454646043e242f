#pragma once
// Typed reads from a parsed JSON tree, through the record mapper's codecs.
// Paths are the subset of JSON path the game writes: an optional "$", member
// steps (".name", "['name']" or "[\"name\"]") and array indices ("[2]"), e.g.
// "$.items[0].count" or "['a b'][1]".

#include "engine/json/Codec.h"
#include "engine/json/Node.h"
#include "engine/json/ReadContext.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>
#include <type_traits>

class JsonUtils {
public:
    JsonUtils() = delete;

    // The child under a member name or an array index; none when absent.
    static std::optional<engine::json::Node> Child(const engine::json::Node& token, std::string_view key);
    static std::optional<engine::json::Node> Child(const engine::json::Node& token, std::size_t index);
    // The token at the path; none when the path selects nothing or is malformed.
    static std::optional<engine::json::Node> SelectToken(const engine::json::Node& token, std::string_view path);

    // Hands the child converted to T to the setter; nothing without either.
    template <typename T, typename Key>
    static void SetValue(const engine::json::Node& token, const Key& key, const std::function<void(T)>& setter)
    {
        if (!setter) {
            return;
        }
        std::optional<engine::json::Node> child = Child(token, key);
        T value{};
        if (child && Convert(*child, value)) {
            setter(std::move(value));
        }
    }

    // The token at the path converted to T, or T's default. True for plain
    // values (numbers, flags, enumerations) always, for other types only when
    // a value was selected and converted.
    template <typename T>
    static bool TryGetValue(const engine::json::Node& token, std::string_view key, T& result)
    {
        result = T{};
        std::optional<engine::json::Node> selected = SelectToken(token, key);
        const bool converted = selected && !selected->IsNull() && Convert(*selected, result);
        if (!converted) {
            result = T{};
        }
        return converted || std::is_arithmetic_v<T> || std::is_enum_v<T>;
    }

private:
    template <typename T>
    static bool Convert(const engine::json::Node& node, T& out)
    {
        engine::json::ReadContext context;
        return engine::json::Codec<T>::Read(node, out, context);
    }
};
