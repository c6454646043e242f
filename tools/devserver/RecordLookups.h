#pragma once
// Look-ups the record rules share: a catalogue entity or item by id, the entity of a
// map row, the items of a catalogue drop, and the answer that carries changed
// sections of a player record.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace devserver {

class RecordLookups {
public:
    // The entity with this id in any section of "entity.json"; none when unknown.
    static const Json* EntityById(const Json& entities, std::int64_t entityId);
    // The entity id of the object's row on the map of `areaId`; none when the map has no such row.
    static std::optional<std::int64_t> RowEntity(const Json& record, int areaId, int objectId);
    // The item of "items.json" with this id; none when unknown.
    static const Json* ItemById(const Json& items, std::int64_t itemId);
    // The id of the item of "items.json" with this code ("#id"); 0 when unknown.
    static std::int64_t ItemIdByCode(const Json& items, std::string_view code);
    // The items ({"id", "cnt"}) of a drop of "drops.json", nested drops included.
    static Json DropItems(const Json& drops, std::int64_t dropId);
    // The offer of the record's "action" section that the request's "aid" names; none when absent.
    static Json* OfferOfRequest(Json& record, const Json& request);
    static const Json* OfferOfRequest(const Json& record, const Json& request);
    // The answer with the player's uid and the named sections of the record, whole.
    static Json ChangedSections(const Json& record, std::initializer_list<const char*> sections);
    // The "users" entry of the answer for the record's player.
    static Json& ChangedUser(Json& answer, const Json& record);
};

} // namespace devserver
