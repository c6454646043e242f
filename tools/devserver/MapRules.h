#pragma once
// The game server's rules for the map editor's commands ("objadd",
// "objgetstore", "objmove", "objputstore"), the removals ("objdel",
// "advrmobj"), the upgrade to the next level ("objupgr") and the crystal
// speed-up of a construction ("objbuild") on a stored player record: each request is checked against the
// record (the object exists, the cell lies on the map, the entity is in the
// store or affordable), applied to it, and
// answered with the sections it changed, as the client reads a player record.
// A refused request changes nothing and gets the error answer.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <optional>
#include <string>

namespace devserver {

class MapRules {
public:
    // Takes the object off its map without a price; false when the map has none of that id.
    static bool EraseObject(Json& record, int areaId, int objectId);
    // Every map of this server is a square of this many cells a side.
    static constexpr int MAP_SIZE = 100;

    // `entities` is the catalogue's "entity.json" (sections of entities by id).
    explicit MapRules(const Json& entities) : _entities(entities) {}

    // The answer line of one command; `record` is changed only when it is accepted.
    Json Add(Json& record, const Json& request) const;
    Json AddFromStore(Json& record, const Json& request) const;
    Json Move(Json& record, const Json& request) const;
    Json ToStore(Json& record, const Json& request) const;
    // For the first level's remove items, or free for energy ("energy") or an advert ("adp_id").
    Json Remove(Json& record, const Json& request) const;
    // The free removal after an advert.
    Json AdRemove(Json& record, const Json& request) const;
    // For the next level's build items ("it_bld"): the object takes that level
    // ("l") and its slot count ("c") when the level names one. Paying with a
    // watering can or a ticket is not served here and is refused.
    Json Upgrade(Json& record, const Json& request) const;
    // Ends a construction at once for the crystals the client counted ("c", of
    // the level's speed-up price item), or free ("free") where the level
    // allows it. A kept build end ("t") ends; a building placed here keeps
    // none, as this server does not time constructions.
    Json SpeedUpBuild(Json& record, const Json& request) const;
    // Raises the home map's storage of that entity type or model id by `levels`,
    // up to its last level, with the reached level's slots; the answer gets the
    // storage's object. False when the home map has no such storage.
    bool RaiseStorage(Json& record, const std::string& storage, std::int64_t levels, Json& answer) const;

private:
    struct Placement {
        int AreaId = 0;
        int Id = 0;
        int EntityId = 0;
        int X = 0;
        int Y = 0;
        int Rotated = 0;
    };

    // The request's "areaid" and "obj"; none, with the reason, when they do not read or lie off the map.
    static std::optional<Placement> ReadPlacement(const Json& request, std::string& error);
    const Json* FindEntity(int entityId) const;
    // The entity's build price: its first level's "it_bld".
    Json PriceOf(const Json& entity) const;
    // Puts the placed object's row on its map; the answer also carries `section`.
    static Json PlaceRow(Json& record, const Placement& placement, const char* section);
    // A new building has its first level's slots ("c"), as the client's new building has them.
    static void StoreFirstLevelSlots(Json& record, const Json& entity, const Placement& placement, Json& answer);
    // Takes the named object off its map, for its remove items when `forItems`.
    Json TakeOff(Json& record, const Json& request, const std::string& action, bool forItems) const;
    // The entity's removal price: its first level's "it_rm".
    Json RemovePriceOf(int entityId) const;
    static Json* FindRow(Json& record, int areaId, int objectId);
    static void EraseRow(Json& record, int areaId, const Json& row);
    static Json& Rows(Json& record, int areaId);
    // The answer carrying the changed sections of the player record.
    static Json Changed(const Json& record, std::initializer_list<const char*> sections, int areaId, const Json& rows);

    const Json& _entities;
};

} // namespace devserver
