#include "engine/json/Node.h"

#include "engine/json/DomElement.h"

#include <bit>

namespace engine::json {

namespace {

constexpr std::size_t MaxExcerpt = 40;

using simdjson::internal::tape_ref;
using simdjson::internal::tape_type;

Node TapeNode(const tape_ref& tape, std::size_t index)
{
    return Node(detail::DomElement{tape.doc, index});
}

std::size_t CountOnTape(const tape_ref& tape)
{
    std::size_t count = tape.scope_count();
    // The tape's count stops at its largest value; beyond it, count the elements.
    if (count == simdjson::internal::JSON_COUNT_MASK) {
        count = 0;
        detail::EachOnTape(tape, [&count](std::size_t) { ++count; });
    }
    return count;
}

Value ValueOfTape(const tape_ref& tape)
{
    switch (tape.tape_ref_type()) {
    case tape_type::TRUE_VALUE: return Value(true);
    case tape_type::FALSE_VALUE: return Value(false);
    case tape_type::INT64: {
        auto number = tape.next_tape_value<std::int64_t>();
        return number < 0 ? Value(number) : Value(static_cast<std::uint64_t>(number));
    }
    case tape_type::UINT64: return Value(tape.next_tape_value<std::uint64_t>());
    case tape_type::DOUBLE: return Value(tape.next_tape_value<double>());
    case tape_type::STRING: return Value(tape.get_string_view());
    case tape_type::START_ARRAY: {
        Value array = Value::array();
        auto& items = array.get_ref<Value::array_t&>();
        detail::EachOnTape(tape, [&](std::size_t index) { items.push_back(ValueOfTape(tape_ref(tape.doc, index))); });
        return array;
    }
    case tape_type::START_OBJECT: {
        // As nlohmann parses: a key written twice keeps its first place and its last value.
        Value object = Value::object();
        detail::EachOnTape(tape, [&](std::size_t index) {
            object[std::string(tape_ref(tape.doc, index).get_string_view())] = ValueOfTape(tape_ref(tape.doc, index + 1));
        });
        return object;
    }
    default: return Value();
    }
}

// A held value's member of the getter's kind; it throws for another kind.
template <class T>
[[gnu::noinline]] const T& Held(const Value& value)
{
    return value.get_ref<const T&>();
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

Node::Node(detail::DomElement element)
    : _element(element), _kind(detail::KindOfWord(detail::WordsOf(element), element.Index))
{
}

// The getters read the tape's words straight; the held value's path, which
// may throw, is out of line in Held, so that the tape's path, taken for every
// number and text of a record, sets up no frame.
bool Node::GetBool() const
{
    if (_value == nullptr) {
        return detail::TypeOfWord(detail::WordsOf(_element)[_element.Index]) == tape_type::TRUE_VALUE;
    }
    return Held<Value::boolean_t>(*_value);
}

std::int64_t Node::GetInteger() const
{
    if (_value == nullptr) {
        return static_cast<std::int64_t>(detail::NumberWordOf(_element));
    }
    return Held<Value::number_integer_t>(*_value);
}

std::uint64_t Node::GetUnsigned() const
{
    // An unsigned value on the tape has the bits of its int64 or uint64 word alike.
    if (_value == nullptr) {
        return detail::NumberWordOf(_element);
    }
    return Held<Value::number_unsigned_t>(*_value);
}

double Node::GetFloat() const
{
    if (_value == nullptr) {
        return std::bit_cast<double>(detail::NumberWordOf(_element));
    }
    return Held<Value::number_float_t>(*_value);
}

std::string_view Node::GetString() const
{
    if (_value == nullptr) {
        const auto& document = *static_cast<const simdjson::dom::document*>(_element.Tape);
        return detail::StringOfWord(document, detail::WordsOf(_element)[_element.Index]);
    }
    return Held<Value::string_t>(*_value);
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
    auto tape = detail::ToTape(_element);
    if (tape.tape_ref_type() != tape_type::START_OBJECT) {
        return std::nullopt;
    }
    std::optional<Node> found;
    const auto* words = tape.doc->tape.get();
    detail::EachOnTape(tape, [&](std::size_t index) {
        if (detail::StringOfWord(*tape.doc, words[index]) == key) {
            found = TapeNode(tape, index + 1);
        }
    });
    return found;
}

std::size_t Node::Size() const
{
    if (_value != nullptr) {
        return _value->size();
    }
    auto tape = detail::ToTape(_element);
    switch (tape.tape_ref_type()) {
    case tape_type::START_ARRAY:
    case tape_type::START_OBJECT: return CountOnTape(tape);
    case tape_type::NULL_VALUE: return 0;
    default: return 1;
    }
}

void Node::EachElement(FunctionRef<void(std::size_t, const Node&)> visit) const
{
    std::size_t position = 0;
    if (_value != nullptr) {
        for (const auto& element : _value->get_ref<const Value::array_t&>()) {
            visit(position++, Node(element));
        }
        return;
    }
    auto tape = detail::ToTape(_element);
    if (tape.tape_ref_type() != tape_type::START_ARRAY) {
        return;
    }
    detail::EachOnTape(tape, [&](std::size_t index) { visit(position++, TapeNode(tape, index)); });
}

void Node::EachMember(FunctionRef<void(std::string_view, const Node&)> visit) const
{
    if (_value != nullptr) {
        for (const auto& [key, member] : _value->get_ref<const Value::object_t&>()) {
            visit(std::string_view(key), Node(member));
        }
        return;
    }
    auto tape = detail::ToTape(_element);
    if (tape.tape_ref_type() != tape_type::START_OBJECT) {
        return;
    }
    const auto* words = tape.doc->tape.get();
    detail::EachOnTape(tape, [&](std::size_t index) {
        visit(detail::StringOfWord(*tape.doc, words[index]), TapeNode(tape, index + 1));
    });
}

Value Node::ToValue() const
{
    return _value != nullptr ? *_value : ValueOfTape(detail::ToTape(_element));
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
