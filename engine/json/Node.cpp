#include "engine/json/Node.h"

#include "engine/json/DomElement.h"

namespace engine::json {

namespace {

constexpr std::size_t MaxExcerpt = 40;

using simdjson::dom::element_type;

NodeKind KindOfValue(const Value& value)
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

// The tape keeps every integer that fits as int64; the kinds follow nlohmann's.
NodeKind KindOfDom(const simdjson::dom::element& dom)
{
    switch (dom.type()) {
    case element_type::BOOL: return NodeKind::Boolean;
    case element_type::INT64: return dom.get_int64().value_unsafe() < 0 ? NodeKind::Integer : NodeKind::Unsigned;
    case element_type::UINT64: return NodeKind::Unsigned;
    case element_type::DOUBLE: return NodeKind::Float;
    case element_type::STRING: return NodeKind::String;
    case element_type::ARRAY: return NodeKind::Array;
    case element_type::OBJECT: return NodeKind::Object;
    default: return NodeKind::Null;
    }
}

Value ValueOfDom(const simdjson::dom::element& dom)
{
    switch (dom.type()) {
    case element_type::BOOL: return Value(dom.get_bool().value_unsafe());
    case element_type::INT64: {
        auto number = dom.get_int64().value_unsafe();
        return number < 0 ? Value(number) : Value(static_cast<std::uint64_t>(number));
    }
    case element_type::UINT64: return Value(dom.get_uint64().value_unsafe());
    case element_type::DOUBLE: return Value(dom.get_double().value_unsafe());
    case element_type::STRING: return Value(dom.get_string().value_unsafe());
    case element_type::ARRAY: {
        Value array = Value::array();
        auto& items = array.get_ref<Value::array_t&>();
        simdjson::dom::array elements = dom;
        for (auto child : elements) {
            items.push_back(ValueOfDom(child));
        }
        return array;
    }
    case element_type::OBJECT: {
        // As nlohmann parses: a key written twice keeps its first place and its last value.
        Value object = Value::object();
        simdjson::dom::object members = dom;
        for (auto field : members) {
            object[std::string(field.key)] = ValueOfDom(field.value);
        }
        return object;
    }
    default: return Value();
    }
}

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
    return _value != nullptr ? KindOfValue(*_value) : KindOfDom(detail::ToDom(_element));
}

bool Node::IsNumber() const
{
    auto kind = Kind();
    return kind == NodeKind::Integer || kind == NodeKind::Unsigned || kind == NodeKind::Float;
}

bool Node::GetBool() const
{
    return _value != nullptr ? _value->get_ref<const Value::boolean_t&>()
                             : detail::ToDom(_element).get_bool().value_unsafe();
}

std::int64_t Node::GetInteger() const
{
    return _value != nullptr ? _value->get_ref<const Value::number_integer_t&>()
                             : detail::ToDom(_element).get_int64().value_unsafe();
}

std::uint64_t Node::GetUnsigned() const
{
    if (_value != nullptr) {
        return _value->get_ref<const Value::number_unsigned_t&>();
    }
    auto dom = detail::ToDom(_element);
    return dom.type() == element_type::INT64 ? static_cast<std::uint64_t>(dom.get_int64().value_unsafe())
                                             : dom.get_uint64().value_unsafe();
}

double Node::GetFloat() const
{
    return _value != nullptr ? _value->get_ref<const Value::number_float_t&>()
                             : detail::ToDom(_element).get_double().value_unsafe();
}

std::string_view Node::GetString() const
{
    return _value != nullptr ? std::string_view(_value->get_ref<const Value::string_t&>())
                             : detail::ToDom(_element).get_string().value_unsafe();
}

std::optional<Node> Node::Find(std::string_view key) const
{
    if (_value != nullptr) {
        if (!_value->is_object()) {
            return std::nullopt;
        }
        auto found = _value->find(key);
        return found == _value->end() ? std::nullopt : std::optional<Node>(Node(*found));
    }
    simdjson::dom::object object;
    if (detail::ToDom(_element).get_object().get(object) != simdjson::SUCCESS) {
        return std::nullopt;
    }
    std::optional<Node> found;
    for (auto field : object) {
        if (field.key == key) {
            found = Node(detail::FromDom(field.value));
        }
    }
    return found;
}

std::size_t Node::Size() const
{
    if (_value != nullptr) {
        return _value->size();
    }
    auto dom = detail::ToDom(_element);
    switch (dom.type()) {
    case element_type::ARRAY: return simdjson::dom::array(dom).size();
    case element_type::OBJECT: return simdjson::dom::object(dom).size();
    case element_type::NULL_VALUE: return 0;
    default: return 1;
    }
}

void Node::EachElement(FunctionRef<void(std::size_t, const Node&)> visit) const
{
    std::size_t index = 0;
    if (_value != nullptr) {
        for (const auto& element : _value->get_ref<const Value::array_t&>()) {
            visit(index++, Node(element));
        }
        return;
    }
    simdjson::dom::array array;
    if (detail::ToDom(_element).get_array().get(array) != simdjson::SUCCESS) {
        return;
    }
    for (auto element : array) {
        visit(index++, Node(detail::FromDom(element)));
    }
}

void Node::EachMember(FunctionRef<void(std::string_view, const Node&)> visit) const
{
    if (_value != nullptr) {
        for (const auto& [key, member] : _value->get_ref<const Value::object_t&>()) {
            visit(std::string_view(key), Node(member));
        }
        return;
    }
    simdjson::dom::object object;
    if (detail::ToDom(_element).get_object().get(object) != simdjson::SUCCESS) {
        return;
    }
    for (auto field : object) {
        visit(field.key, Node(detail::FromDom(field.value)));
    }
}

Value Node::ToValue() const
{
    return _value != nullptr ? *_value : ValueOfDom(detail::ToDom(_element));
}

std::string Node::Excerpt() const
{
    auto kind = Kind();
    if (kind == NodeKind::Array || kind == NodeKind::Object) {
        return std::string(KindName(kind));
    }
    if (kind == NodeKind::String) {
        auto text = GetString();
        auto shown = Value(text.substr(0, MaxExcerpt)).dump(-1, ' ', false, Value::error_handler_t::replace);
        return text.size() > MaxExcerpt ? shown + "..." : shown;
    }
    return ToValue().dump();
}

} // namespace engine::json
