#include "engine/json/Codec.h"

#include "engine/json/Document.h"

#include <charconv>
#include <cmath>
#include <type_traits>

namespace engine::json::detail {

namespace {

// Why an integer reader refuses the node, reported; false. Kept out of line,
// so that the readers' common path, run for every number of a catalogue,
// saves no registers for the messages.
template <class Limit>
[[gnu::noinline]] bool RefuseInteger(const Node& node, ReadContext& context, Limit min, Limit max)
{
    switch (node.Kind()) {
    case NodeKind::Integer:
    case NodeKind::Unsigned:
        context.Report(
            "number " + node.Excerpt() + " out of range (" + std::to_string(min) + " to " + std::to_string(max) + ")");
        break;
    case NodeKind::Float: context.Report("expected integer, got " + node.Excerpt()); break;
    default: context.ReportWrongType("number", node); break;
    }
    return false;
}

// Texts of up to this many digits cannot overflow 64 bits, so they are read
// digit by digit (map keys are ids of a few digits); longer ones go through
// from_chars, which checks the range.
constexpr std::size_t ShortDigits = 18;

// Out of line, so that reading a short key saves no registers for it.
template <class T>
[[gnu::noinline]] bool ParseLong(std::string_view text, T& out)
{
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

// A flag and an out value, as the number readers: an optional built here and
// checked by the key parsers stalls on loading it back whole.
template <class T>
bool ParseWhole(std::string_view text, T& out)
{
    const bool negative = std::is_signed_v<T> && !text.empty() && text.front() == '-';
    const auto digits = text.substr(negative ? 1 : 0);
    if (digits.empty() || digits.size() > ShortDigits) {
        return ParseLong<T>(text, out);
    }
    std::uint64_t magnitude = 0;
    for (char c : digits) {
        const auto digit = static_cast<unsigned char>(c) - static_cast<unsigned>('0');
        if (digit > 9) {
            return false;
        }
        magnitude = magnitude * 10 + digit;
    }
    out = negative ? static_cast<T>(-static_cast<std::int64_t>(magnitude)) : static_cast<T>(magnitude);
    return true;
}

} // namespace

bool ReadSigned(const Node& node, ReadContext& context, std::int64_t min, std::int64_t max, std::int64_t& out)
{
    if (node.Kind() == NodeKind::Unsigned) {
        if (auto integer = node.GetUnsigned(); integer <= static_cast<std::uint64_t>(max)) {
            out = static_cast<std::int64_t>(integer);
            return true;
        }
    } else if (node.Kind() == NodeKind::Integer) {
        if (auto integer = node.GetInteger(); integer >= min && integer <= max) {
            out = integer;
            return true;
        }
    }
    return RefuseInteger(node, context, min, max);
}

bool ReadUnsigned(const Node& node, ReadContext& context, std::uint64_t max, std::uint64_t& out)
{
    if (node.Kind() == NodeKind::Unsigned) {
        if (auto integer = node.GetUnsigned(); integer <= max) {
            out = integer;
            return true;
        }
    } else if (node.Kind() == NodeKind::Integer) {
        if (auto integer = node.GetInteger(); integer >= 0 && static_cast<std::uint64_t>(integer) <= max) {
            out = static_cast<std::uint64_t>(integer);
            return true;
        }
    }
    return RefuseInteger(node, context, std::uint64_t{0}, max);
}

bool ReadReal(const Node& node, ReadContext& context, double limit, double& out)
{
    double value = 0;
    switch (node.Kind()) {
    case NodeKind::Integer: value = static_cast<double>(node.GetInteger()); break;
    case NodeKind::Unsigned: value = static_cast<double>(node.GetUnsigned()); break;
    case NodeKind::Float: value = node.GetFloat(); break;
    default: context.ReportWrongType("number", node); return false;
    }
    if (!(std::fabs(value) < limit)) {
        context.Report("number " + node.Excerpt() + " out of range");
        return false;
    }
    out = value;
    return true;
}

std::optional<std::int64_t> ParseSignedKey(std::string_view text, std::int64_t min, std::int64_t max)
{
    std::int64_t value = 0;
    if (!ParseWhole(text, value) || value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::uint64_t> ParseUnsignedKey(std::string_view text, std::uint64_t max)
{
    std::uint64_t value = 0;
    if (!ParseWhole(text, value) || value > max) {
        return std::nullopt;
    }
    return value;
}

void SetBool(Value& out, bool value)
{
    out = value;
}

void SetSigned(Value& out, std::int64_t value)
{
    out = value;
}

void SetUnsigned(Value& out, std::uint64_t value)
{
    out = value;
}

void SetReal(Value& out, double value)
{
    out = value;
}

void SetSingle(Value& out, float value)
{
    char text[32];
    auto written = std::to_chars(text, text + sizeof text, value);
    double wide = static_cast<double>(value);
    std::from_chars(text, written.ptr, wide);
    // Read back through a double, a shortest text can round twice onto the next
    // float (7.038531e-26 does): such a float is written exactly instead.
    if (static_cast<float>(wide) != value) {
        wide = static_cast<double>(value);
    }
    out = wide;
}

void SetString(Value& out, std::string_view value)
{
    out = value;
}

void SetValue(Value& out, const Value& value)
{
    out = value;
}

void SetValue(Value& out, Value&& value)
{
    out = std::move(value);
}

void MakeObject(Value& out, std::size_t members)
{
    out = Value::object();
    out.get_ref<Value::object_t&>().reserve(members);
}

Value& AddMember(Value& object, std::string_view key)
{
    return object.get_ref<Value::object_t&>().emplace_back(std::string(key), nullptr).second;
}

void MakeArray(Value& out, std::size_t elements)
{
    out = Value::array();
    out.get_ref<Value::array_t&>().reserve(elements);
}

Value& AddElement(Value& array)
{
    return array.get_ref<Value::array_t&>().emplace_back();
}

Value Written(FunctionRef<void(Value&)> write)
{
    Value out;
    write(out);
    return out;
}

} // namespace engine::json::detail

namespace engine::json {

bool Codec<bool>::Read(const Node& node, bool& out, ReadContext& context)
{
    if (node.Kind() != NodeKind::Boolean) {
        context.ReportWrongType("boolean", node);
        return false;
    }
    out = node.GetBool();
    return true;
}

bool Codec<std::string>::Read(const Node& node, std::string& out, ReadContext& context)
{
    if (!node.IsString()) {
        if (!node.IsNull()) {
            context.ReportWrongType("string", node);
        }
        return false;
    }
    // Appended after a clear, not assigned: the text never overlaps the
    // target, so the assignment's overlap checks are spared for every string.
    const auto text = node.GetString();
    out.clear();
    out.append(text.data(), text.size());
    return true;
}

bool Codec<Value>::Read(const Node& node, Value& out, ReadContext&)
{
    out = node.ToValue();
    return true;
}

} // namespace engine::json

namespace engine::json {

bool Codec<Subtree>::Read(const Node& node, Subtree& out, ReadContext& context)
{
    const auto& source = context.Source();
    out = source && source->Holds(node) ? Subtree(source, node) : Subtree(node.ToValue());
    return true;
}

void Codec<Subtree>::Write(const Subtree& value, Value& out)
{
    out = value.ToValue();
}

} // namespace engine::json
