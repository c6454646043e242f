#include "engine/json/Codec.h"

#include "engine/json/Document.h"

#include <charconv>
#include <cmath>

namespace engine::json::detail {

namespace {

void ReportOutOfRange(ReadContext& context, const Node& node, const std::string& min, const std::string& max)
{
    context.Report("number " + node.Excerpt() + " out of range (" + min + " to " + max + ")");
}

template <class T>
std::optional<T> ParseWhole(std::string_view text)
{
    T value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<std::int64_t> ReadSigned(const Node& node, ReadContext& context, std::int64_t min, std::int64_t max)
{
    std::optional<std::int64_t> value;
    switch (node.Kind()) {
    case NodeKind::Integer:
        if (auto integer = node.GetInteger(); integer >= min && integer <= max) {
            value = integer;
        }
        break;
    case NodeKind::Unsigned:
        if (node.GetUnsigned() <= static_cast<std::uint64_t>(max)) {
            value = static_cast<std::int64_t>(node.GetUnsigned());
        }
        break;
    case NodeKind::Float:
        context.Report("expected integer, got " + node.Excerpt());
        return std::nullopt;
    default:
        context.ReportWrongType("number", node);
        return std::nullopt;
    }
    if (!value) {
        ReportOutOfRange(context, node, std::to_string(min), std::to_string(max));
    }
    return value;
}

std::optional<std::uint64_t> ReadUnsigned(const Node& node, ReadContext& context, std::uint64_t max)
{
    std::optional<std::uint64_t> value;
    switch (node.Kind()) {
    case NodeKind::Integer:
        if (auto integer = node.GetInteger(); integer >= 0 && static_cast<std::uint64_t>(integer) <= max) {
            value = static_cast<std::uint64_t>(integer);
        }
        break;
    case NodeKind::Unsigned:
        if (auto integer = node.GetUnsigned(); integer <= max) {
            value = integer;
        }
        break;
    case NodeKind::Float:
        context.Report("expected integer, got " + node.Excerpt());
        return std::nullopt;
    default:
        context.ReportWrongType("number", node);
        return std::nullopt;
    }
    if (!value) {
        ReportOutOfRange(context, node, "0", std::to_string(max));
    }
    return value;
}

std::optional<double> ReadReal(const Node& node, ReadContext& context, double limit)
{
    double value = 0;
    switch (node.Kind()) {
    case NodeKind::Integer: value = static_cast<double>(node.GetInteger()); break;
    case NodeKind::Unsigned: value = static_cast<double>(node.GetUnsigned()); break;
    case NodeKind::Float: value = node.GetFloat(); break;
    default: context.ReportWrongType("number", node); return std::nullopt;
    }
    if (!(std::fabs(value) < limit)) {
        context.Report("number " + node.Excerpt() + " out of range");
        return std::nullopt;
    }
    return value;
}

std::optional<std::int64_t> ParseSignedKey(std::string_view text, std::int64_t min, std::int64_t max)
{
    auto value = ParseWhole<std::int64_t>(text);
    if (!value || *value < min || *value > max) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::uint64_t> ParseUnsignedKey(std::string_view text, std::uint64_t max)
{
    auto value = ParseWhole<std::uint64_t>(text);
    if (!value || *value > max) {
        return std::nullopt;
    }
    return value;
}

Value WriteSingle(float value)
{
    char text[32];
    auto written = std::to_chars(text, text + sizeof text, value);
    double wide = static_cast<double>(value);
    std::from_chars(text, written.ptr, wide);
    return Value(wide);
}

void AppendMember(Value::object_t& object, std::string key, Value member)
{
    object.emplace_back(std::move(key), std::move(member));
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
    out = node.GetString();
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

} // namespace engine::json
