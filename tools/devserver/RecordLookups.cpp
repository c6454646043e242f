/*
 * Finds things in the catalogues and the player record by id or code, and builds the part of an
 * answer that reports changed sections. The look-ups keep no state; those that return a pointer
 * point into the caller's JSON, so the result lasts only as long as that JSON is alive and
 * unchanged. Absence is reported as null, nullopt, 0 or an empty array. Drops are unfolded
 * recursively into one flat list, and ChangedSections fills the user entry that ChangedUser opens.
 */
#include "tools/devserver/RecordLookups.h"

#include <cstdlib>
#include <string>
#include <utility>

namespace devserver {

namespace {

// Drops name drops: a loop in the catalogue must not run away.
constexpr int MaxDropDepth = 4;

std::string UidOf(const Json& record) { return TextField(record.value("info", Json::object()), "uid"); }

// Appends to the caller's list, so nested drops land beside their parent's items; an item met
// twice stays as two entries. The first call has depth 0, so five levels are read, and a deeper or
// unknown drop adds nothing.
void AddDropItems(const Json& drops, std::int64_t dropId, int depth, Json& items)
{
    const std::string key = std::to_string(dropId);
    if (depth > MaxDropDepth || !drops.is_object() || !drops.contains(key) || !drops[key].is_object()) {
        return;
    }
    const Json& drop = drops[key];
    const Json counts = drop.value("cnt", Json::object());
    const Json sources = drop.value("it", Json::object());
    // "it" and "cnt" are matched by position key: "it" {"0": "items:12"} with "cnt" {"0": 3} gives
    // id 12, count 3.
    for (const auto& [position, source] : sources.items()) {
        const std::string text = source.is_string() ? source.get<std::string>() : std::string();
        const auto colon = text.find(':');
        const std::string kind = text.substr(0, colon);
        // Without a colon, the whole text is the kind and the id is 0.
        const std::int64_t id = colon == std::string::npos ? 0 : std::atoll(text.c_str() + colon + 1);
        const std::int64_t count = IntegerField(counts, position).value_or(0);
        if (kind == "items" && count > 0) {
            items.push_back(Json{{"id", id}, {"cnt", count}});
        } else if (kind == "drops") {
            // A nested drop is unfolded once, whatever its own count.
            AddDropItems(drops, id, depth + 1, items);
        }
    }
}

} // namespace

const Json* RecordLookups::EntityById(const Json& entities, std::int64_t entityId)
{
    if (!entities.is_object()) {
        return nullptr;
    }
    const std::string key = std::to_string(entityId);
    for (const auto& [section, members] : entities.items()) {
        if (members.is_object() && members.contains(key) && members[key].is_object()) {
            return &members[key];
        }
    }
    return nullptr;
}

std::optional<std::int64_t> RecordLookups::RowEntity(const Json& record, int areaId, int objectId)
{
    const std::string area = std::to_string(areaId);
    if (!record.contains("maps") || !record["maps"].is_object() || !record["maps"].contains(area)
        || !record["maps"][area].is_object()) {
        return std::nullopt;
    }
    const Json rows = record["maps"][area].value("map", Json::array());
    for (const Json& row : rows.is_array() ? rows : Json::array()) {
        // A row starts with object id, then entity id: [7, 120] answers 120 for object 7.
        // Malformed rows are passed over.
        if (row.is_array() && row.size() > 1 && row[0].is_number_integer() && row[0].get<std::int64_t>() == objectId
            && row[1].is_number_integer()) {
            return row[1].get<std::int64_t>();
        }
    }
    return std::nullopt;
}

const Json* RecordLookups::ItemById(const Json& items, std::int64_t itemId)
{
    const Json* all = ObjectField(items, "items");
    return all != nullptr ? ObjectField(*all, std::to_string(itemId)) : nullptr;
}

std::int64_t RecordLookups::ItemIdByCode(const Json& items, std::string_view code)
{
    const auto all = items.is_object() ? items.find("items") : items.end();
    if (all == items.end() || !all->is_object()) {
        return 0;
    }
    for (const auto& [key, item] : all->items()) {
        if (TextField(item, "#id") == code) {
            return IntegerField(item, "id").value_or(0);
        }
    }
    return 0;
}

Json RecordLookups::DropItems(const Json& drops, std::int64_t dropId)
{
    Json items = Json::array();
    AddDropItems(drops, dropId, 0, items);
    return items;
}

const Json* RecordLookups::OfferOfRequest(const Json& record, const Json& request)
{
    const auto offerId = IntegerField(request, "aid");
    // Without an "aid" this stays null, which also keeps the next line from reading the empty
    // optional.
    const Json* offers = offerId ? ObjectField(record, "action") : nullptr;
    return offers != nullptr ? ObjectField(*offers, std::to_string(*offerId)) : nullptr;
}

Json* RecordLookups::OfferOfRequest(Json& record, const Json& request)
{
    // as_const picks the const overload; without it this would call itself endlessly. Casting
    // const away is allowed because the record came in as non-const.
    return const_cast<Json*>(OfferOfRequest(std::as_const(record), request));
}

Json RecordLookups::ChangedSections(const Json& record, std::initializer_list<const char*> sections)
{
    Json answer = Json::object();
    Json& user = ChangedUser(answer, record);
    for (const char* section : sections) {
        // A section the record lacks is sent as an empty object.
        user[section] = record.value(section, Json::object());
    }
    return answer;
}

Json& RecordLookups::ChangedUser(Json& answer, const Json& record)
{
    const std::string uid = UidOf(record);
    Json& user = answer["users"][uid];
    // Only a fresh entry is filled, so a repeated call for the same answer keeps the sections
    // already there.
    if (!user.is_object()) {
        user = Json{{"info", {{"uid", uid}}}};
    }
    return user;
}

} // namespace devserver
