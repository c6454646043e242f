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

bool ReadSigned(const Node& node, ReadContext& context, std::int64_t min, std::int64_t max, std::int64_t& out)
{
    switch (node.Kind()) {
    case NodeKind::Integer:
        if (auto integer = node.GetInteger(); integer >= min && integer <= max) {
            out = integer;
            return true;
        }
        break;
    case NodeKind::Unsigned:
        if (auto integer = node.GetUnsigned(); integer <= static_cast<std::uint64_t>(max)) {
            out = static_cast<std::int64_t>(integer);
            return true;
        }
        break;
    case NodeKind::Float: context.Report("expected integer, got " + node.Excerpt()); return false;
    default: context.ReportWrongType("number", node); return false;
    }
    ReportOutOfRange(context, node, std::to_string(min), std::to_string(max));
    return false;
}

bool ReadUnsigned(const Node& node, ReadContext& context, std::uint64_t max, std::uint64_t& out)
{
    switch (node.Kind()) {
    case NodeKind::Integer:
        if (auto integer = node.GetInteger(); integer >= 0 && static_cast<std::uint64_t>(integer) <= max) {
            out = static_cast<std::uint64_t>(integer);
            return true;
        }
        break;
    case NodeKind::Unsigned:
        if (auto integer = node.GetUnsigned(); integer <= max) {
            out = integer;
            return true;
        }
        break;
    case NodeKind::Float: context.Report("expected integer, got " + node.Excerpt()); return false;
    default: context.ReportWrongType("number", node); return false;
    }
    ReportOutOfRange(context, node, "0", std::to_string(max));
    return false;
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
