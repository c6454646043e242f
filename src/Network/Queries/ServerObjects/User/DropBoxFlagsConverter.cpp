/*
 * Converts between a JSON object with numeric text keys and a map from drop-box kind to flag.
 * Reading skips bad entries one by one, and writing turns each kind back into a text key.
 */
#include "Network/Queries/ServerObjects/User/DropBoxFlagsConverter.h"

#include "engine/json/FlagConverter.h"

#include <charconv>
#include <string>
#include <string_view>

bool DropBoxFlagsConverter::Read(const engine::json::Node& node, Flags& out, engine::json::ReadContext& context) const
{
    // A node of the wrong shape fails the whole read and leaves the map untouched.
    if (!node.IsObject()) {
        context.ReportWrongType("object of drop-box flags", node);
        return false;
    }
    node.ForEachMember([&out, &context](std::string_view key, const engine::json::Node& member) {
        int kind = 0;
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), kind);
        bool flag = false;
        // The whole key must be a number that fits an int: "3" gives 3, while "3a", an empty key
        // or an overflowing one is reported and skipped.
        if (error != std::errc{} || end != key.data() + key.size()) {
            context.ReportWrongType("drop-box kind", member);
        } else if (member.Kind() == engine::json::NodeKind::Boolean) {
            out[kind] = member.GetBool();
        } else if (engine::json::FlagConverter{}.Read(member, flag, context)) {
            out[kind] = flag;
        }
    });
    // Bad entries do not fail the read; the good ones are kept. Entries already in the map are not
    // cleared first.
    return true;
}

engine::json::Value DropBoxFlagsConverter::Write(const Flags& flags) const
{
    engine::json::Value written = engine::json::Value::object();
    for (const auto& [kind, flag] : flags) {
        written[std::to_string(kind)] = flag;
    }
    return written;
}
