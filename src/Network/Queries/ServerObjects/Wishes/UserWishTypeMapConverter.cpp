/*
 * Converts between a JSON object keyed by wish type and the alarm map. Each key is parsed by the
 * tolerant enum converter, and each value goes through the alarm's own codec.
 */
#include "Network/Queries/ServerObjects/Wishes/UserWishTypeMapConverter.h"

#include <charconv>
#include <optional>
#include <string>

namespace {

// Only a key that is a number to its last character becomes a number token: "2" does, "2x" and
// "Train" stay text.
std::optional<UserWishType> ParseWishType(std::string_view key)
{
    int number = 0;
    auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    bool isNumber = error == std::errc() && end == key.data() + key.size();
    auto token = isNumber ? engine::json::Value(number) : engine::json::Value(std::string(key));
    std::optional<UserWishType> type;
    // A separate context keeps the enum converter's own reports from the caller, which reports a
    // bad key itself.
    engine::json::ReadContext quiet;
    TolerantStringEnumConverter{}.Read(engine::json::Node(token), type, quiet);
    return type;
}

} // namespace

bool UserWishTypeMapConverter::Read(
    const engine::json::Node& node, Alarms& out, engine::json::ReadContext& context) const
{
    if (!node.IsObject()) {
        if (!node.IsNull()) {
            context.ReportWrongType("object", node);
        }
        return false;
    }
    // Filled aside, so out is replaced as a whole and earlier entries do not linger.
    Alarms alarms;
    node.ForEachMember([&](std::string_view key, const engine::json::Node& member) {
        auto step = context.Enter(key);
        auto type = ParseWishType(key);
        if (!type) {
            context.Report("not a wish type");
            return;
        }
        ServerUserWishAlarm alarm;
        engine::json::Codec<ServerUserWishAlarm>::Read(member, alarm, context);
        // "2" and "Train" name the same type; if both occur, the later entry wins.
        alarms.insert_or_assign(*type, std::move(alarm));
    });
    out = std::move(alarms);
    return true;
}

void UserWishTypeMapConverter::Write(const Alarms& alarms, engine::json::Value& out) const
{
    engine::json::detail::MakeObject(out, alarms.size());
    for (const auto& [type, alarm] : alarms) {
        const auto key = TolerantStringEnumConverter{}.WireText(type);
        engine::json::Codec<ServerUserWishAlarm>::Write(alarm, engine::json::detail::AddMember(out, key));
    }
}
