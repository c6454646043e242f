/*
 * Sells an entity's next star and opens drop boxes by changing the player record in place, then
 * answers with the items and the section touched. Both commands do their checks before their first
 * write. The entity catalogue is held by reference, so it has to outlive the rules object.
 */
#include "tools/devserver/StarRules.h"

#include "tools/devserver/HeldItems.h"

#include <string>

namespace devserver {

namespace {

constexpr std::int64_t CRYSTALS = 2;

} // namespace

Json StarRules::BuyStar(Json& record, const Json& request) const
{
    const std::int64_t entityId = IntegerField(request, "eid").value_or(0);
    const Json* stars = StarsOf(entityId);
    if (stars == nullptr) {
        return ErrorAnswer("objgetstar names no production with stars");
    }
    const std::string key = std::to_string(entityId);
    // A copy, so the entry's other members, such as "tm", go back unchanged with the new "s".
    Json progress = record.value("objst", Json::object()).value(key, Json::object());
    const std::int64_t reached = IntegerField(progress, "s").value_or(0);
    // The count of reached stars is also the index of the next one: with 5 stars, 0 to 4 can be
    // bought and 5 is refused.
    if (reached < 0 || reached >= static_cast<std::int64_t>(stars->size())) {
        return ErrorAnswer("objgetstar: every star is reached");
    }
    const Json& next = (*stars)[static_cast<std::size_t>(reached)];
    const Json price = next.value("it", Json::object());
    const std::int64_t itemId = IntegerField(price, "id").value_or(CRYSTALS);
    // A missing "c" becomes -1 and is refused; for a "cnt" of 10, 0 to 10 pass if the player holds
    // that many.
    const std::int64_t paid = IntegerField(request, "c").value_or(-1);
    // The client pays the share of the star still to do: never more than the full price.
    if (paid < 0 || paid > IntegerField(price, "cnt").value_or(0) || HeldItems::Count(record, itemId) < paid) {
        return ErrorAnswer("objgetstar is not paid");
    }
    HeldItems::Add(record, itemId, -paid);
    progress["s"] = reached + 1;
    // Reading a missing key with [] inserts null, so a player's first star starts the object here.
    if (!record["objst"].is_object()) {
        record["objst"] = Json::object();
    }
    record["objst"][key] = progress;
    return Answer(record, "objst");
}

Json StarRules::OpenDropBox(Json& record, const Json& request) const
{
    const std::string kind = std::to_string(IntegerField(request, "id").value_or(0));
    const Json boxes = record.value("dbox", Json::object());
    const Json flag = boxes.is_object() ? boxes.value(kind, Json(false)) : Json(false);
    // The flag may be a boolean or the integer 1; a missing kind counts as false.
    const bool available = flag.is_boolean() ? flag.get<bool>() : IntegerField(boxes, kind).value_or(0) == 1;
    if (!available) {
        return ErrorAnswer("dropbox names no available drop box");
    }
    record["dbox"][kind] = false;
    return Answer(record, "dbox");
}

const Json* StarRules::StarsOf(std::int64_t entityId) const
{
    const std::string key = std::to_string(entityId);
    for (const auto& [section, entities] : _entities.items()) {
        if (entities.is_object() && entities.contains(key) && entities[key].contains("stars") && entities[key]["stars"].is_array()) {
            return &entities[key]["stars"];
        }
    }
    return nullptr;
}

// Both callers write the named section first, because [] on a const record needs the key to exist.
Json StarRules::Answer(const Json& record, const char* section)
{
    const std::string uid = TextField(record.value("info", Json::object()), "uid");
    Json user = {{"info", {{"uid", uid}}}, {"items", record.value("items", Json::object())}, {section, record[section]}};
    Json users = Json::object();
    users[uid] = std::move(user);
    return Json{{"users", std::move(users)}};
}

} // namespace devserver
