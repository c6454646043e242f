#include "engine/json/Node.h"

namespace engine::json {

namespace {

constexpr std::size_t MaxExcerpt = 40;

} // namespace

std::string_view KindName(NodeKind kind)
{
    switch (kind) {
    case NodeKind::Null: return "null";
    case NodeKind::Boolean: return "boolean";
    case NodeKind::Integer:
    case NodeKind::Unsigned:
    case NodeKind::Float: return "number";
    case NodeKind::String: return "string";
    case NodeKind::Array: return "array";
    case NodeKind::Object: return "object";
    }
    return "unknown";
}

NodeKind Node::Kind() const
{
    switch (_value->type()) {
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

std::optional<Node> Node::Find(std::string_view key) const
{
    if (!_value->is_object()) {
        return std::nullopt;
    }
    auto found = _value->find(key);
    if (found == _value->end()) {
        return std::nullopt;
    }
    return Node(*found);
}

std::string Node::Excerpt() const
{
    if (_value->is_array() || _value->is_object()) {
        return std::string(KindName(Kind()));
    }
    if (_value->is_string()) {
        auto text = GetString();
        auto shown = Value(text.substr(0, MaxExcerpt)).dump(-1, ' ', false, Value::error_handler_t::replace);
        return text.size() > MaxExcerpt ? shown + "..." : shown;
    }
    return _value->dump();
}

} // namespace engine::json
