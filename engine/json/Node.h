#pragma once
// Read-only view of one value of a parsed document. Record reading goes through
// this view alone, so the parser under it can change without touching records
// or converters.

#include "engine/json/Value.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::json {

enum class NodeKind { Null, Boolean, Integer, Unsigned, Float, String, Array, Object };

// "null", "boolean", "number", "string", "array" or "object".
std::string_view KindName(NodeKind kind);

class Node {
public:
    explicit Node(const Value& value) : _value(&value) {}

    NodeKind Kind() const;
    bool IsNull() const { return _value->is_null(); }
    bool IsNumber() const { return _value->is_number(); }
    bool IsString() const { return _value->is_string(); }
    bool IsArray() const { return _value->is_array(); }
    bool IsObject() const { return _value->is_object(); }

    // Each getter needs the matching kind: Boolean, Integer, Unsigned, Float, String.
    bool GetBool() const { return _value->get_ref<const Value::boolean_t&>(); }
    std::int64_t GetInteger() const { return _value->get_ref<const Value::number_integer_t&>(); }
    std::uint64_t GetUnsigned() const { return _value->get_ref<const Value::number_unsigned_t&>(); }
    double GetFloat() const { return _value->get_ref<const Value::number_float_t&>(); }
    std::string_view GetString() const { return _value->get_ref<const Value::string_t&>(); }

    // A member of an object; none for a missing key or when this is not an object.
    std::optional<Node> Find(std::string_view key) const;

    // Elements of an array or members of an object, in document order.
    std::size_t Size() const { return _value->size(); }
    template <class Visit> void ForEachElement(Visit&& visit) const;
    template <class Visit> void ForEachMember(Visit&& visit) const;

    // A copy of the value, for members that keep raw JSON.
    Value ToValue() const { return *_value; }

    // The value as JSON text, shortened, for problem messages.
    std::string Excerpt() const;

private:
    const Value* _value;
};

// visit(std::size_t index, Node element)
template <class Visit> void Node::ForEachElement(Visit&& visit) const
{
    const auto& array = _value->get_ref<const Value::array_t&>();
    for (std::size_t i = 0; i < array.size(); ++i) {
        visit(i, Node(array[i]));
    }
}

// visit(std::string_view key, Node member)
template <class Visit> void Node::ForEachMember(Visit&& visit) const
{
    for (const auto& [key, member] : _value->get_ref<const Value::object_t&>()) {
        visit(std::string_view(key), Node(member));
    }
}

} // namespace engine::json
