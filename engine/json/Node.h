#pragma once
// Read-only view of one value of a parsed document. Record reading goes through
// this view alone, so the parser under it can change without touching records
// or converters. A view is either of a parsed Document (see Document.h), valid
// while the document lives and is not parsed anew, or of a Value the caller
// holds.

#include "engine/json/FunctionRef.h"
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

namespace detail {

// A value of a Document as its parser keeps it (its tape and a place on it),
// held opaque here so that this header does not include the parser's.
struct DomElement {
    const void* Tape = nullptr;
    std::size_t Index = 0;
};

} // namespace detail

class Node {
public:
    explicit Node(const Value& value) : _value(&value), _kind(KindOf(value)) {}
    explicit Node(detail::DomElement element);

    // A non-negative integer is Unsigned and a negative one Integer; integers
    // too large for 64 bits are Float.
    NodeKind Kind() const { return _kind; }
    bool IsNull() const { return Kind() == NodeKind::Null; }
    bool IsNumber() const
    {
        return _kind == NodeKind::Integer || _kind == NodeKind::Unsigned || _kind == NodeKind::Float;
    }
    bool IsString() const { return Kind() == NodeKind::String; }
    bool IsArray() const { return Kind() == NodeKind::Array; }
    bool IsObject() const { return Kind() == NodeKind::Object; }

    // Each getter needs the matching kind: Boolean, Integer, Unsigned, Float, String.
    bool GetBool() const;
    std::int64_t GetInteger() const;
    std::uint64_t GetUnsigned() const;
    double GetFloat() const;
    std::string_view GetString() const;

    // A member of an object; none for a missing key or when this is not an
    // object. Of a key written twice, the later value counts.
    std::optional<Node> Find(std::string_view key) const;

    // Elements of an array or members of an object, in document order. A key
    // written twice is visited at each place it has; readers keep the later.
    std::size_t Size() const;
    template <class Visit> void ForEachElement(Visit&& visit) const;
    template <class Visit> void ForEachMember(Visit&& visit) const;

    // A copy of the value, for members that keep raw JSON.
    Value ToValue() const;

    // The value as JSON text, shortened, for problem messages.
    std::string Excerpt() const;

private:
    friend class Document;
    friend class KeyIndex;

    static NodeKind KindOf(const Value& value)
    {
        switch (value.type()) {
        case Value::value_t::boolean: return NodeKind::Boolean;
        case Value::value_t::number_integer: return NodeKind::Integer;
        case Value::value_t::number_unsigned: return NodeKind::Unsigned;
        case Value::value_t::number_float: return NodeKind::Float;
        case Value::value_t::string: return NodeKind::String;
        case Value::value_t::array: return NodeKind::Array;
        case Value::value_t::object: return NodeKind::Object;
        default: return NodeKind::Null;
        }
    }

    void EachElement(FunctionRef<void(std::size_t, const Node&)> visit) const;
    void EachMember(FunctionRef<void(std::string_view, const Node&)> visit) const;

    // Set for a view of a Value, else the view is of _element.
    const Value* _value = nullptr;
    detail::DomElement _element;
    // Known at construction, so the kind checks of every reader cost no call.
    NodeKind _kind = NodeKind::Null;
};

// visit(std::size_t index, Node element)
template <class Visit> void Node::ForEachElement(Visit&& visit) const
{
    EachElement([&visit](std::size_t index, const Node& element) { visit(index, element); });
}

// visit(std::string_view key, Node member)
template <class Visit> void Node::ForEachMember(Visit&& visit) const
{
    EachMember([&visit](std::string_view key, const Node& member) { visit(key, member); });
}

} // namespace engine::json
