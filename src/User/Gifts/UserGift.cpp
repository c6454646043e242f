/*
 * Turns one gift object of the server's JSON into a UserGift, reducing the sender's record to a
 * trimmed display name.
 */
#include "User/Gifts/UserGift.h"

#include "Network/Queries/ServerObjects/Gifts/ServerGift.h"

#include "engine/json/Mapper.h"

#include <string_view>

namespace {

std::string GiftSenderTrimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

} // namespace

UserGift::UserGift(const std::string& type, const engine::json::Value& gift)
{
    if (gift.is_null()) {
        return;
    }
    Type = type;
    const auto record = engine::json::FromJson<ServerGift>(gift);
    Id = record.Id;
    if (record.Items) {
        Items = *record.Items;
    }
    if (record.User && !record.User->empty()) {
        const ServerUserInfo& sender = record.User->begin()->second;
        // Trimming the joined text covers a missing half: an empty first name and the last name
        // "Lee" join to " Lee" and become "Lee".
        User = GiftSenderTrimmed(sender.FirstName + " " + sender.LastName);
    }
}
