/*
 * Builds the ratings answer from the stored record alone: the player's own lines go under its uid,
 * the boards under "global", and a section not found becomes an empty object.
 */
#include "tools/devserver/RatingRules.h"

#include <string>

namespace devserver {

Json RatingRules::Info(Json& record, const Json&) const
{
    const std::string uid = TextField(record.value("info", Json::object()), "uid");
    const Json* board = ObjectField(record, "ratings");
    const Json* own = ObjectField(record, "rating");
    Json users = Json::object();
    users[uid] = {{"info", {{"uid", uid}}}, {"rating", own != nullptr ? *own : Json::object()}};
    return Json{{"users", std::move(users)}, {"global", {{"ratings", board != nullptr ? *board : Json::object()}}}};
}

} // namespace devserver
