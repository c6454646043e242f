#pragma once
// The game server's rules for the progress of the estates' objects on a stored
// player record. Each command has one name on the first estate (area type 2,
// "estate_...") and one on the second (type 4, "estate2_..."); the speed-up has
// one name for both. An object's progress lives in its map's "objects": its
// skin level "lvl", the bought levels "lvls", the unlocked skins "unlk", a
// build's end time "tm" with the level shown meanwhile "tmlvl", its state
// "st" and its viewed skins "view_skin"; the map's viewed regions are its
// "view_reg". The levels come from the estate's catalogue ("island_{area}.json",
// section "entity", each entity's "lvls": "in_it" price, "next_lvls", "locked",
// "timer" seconds, "speed_up" price of a whole build, "out_it" what buying it
// gives). A command is checked
// against the record, applied, and answered with the changed sections; a
// refused command changes nothing and gets the error answer.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace devserver {

class EstateRules {
public:
    // Seconds since the epoch.
    using Clock = std::function<std::int64_t()>;
    // The catalogue file of an estate; an empty object when there is none.
    using EstateCatalogue = std::function<const Json&(int areaId)>;

    // `areas` is "areasdata.json".
    EstateRules(const Json& areas, EstateCatalogue estates, Clock clock)
        : _areas(areas), _estates(std::move(estates)), _clock(std::move(clock))
    {
    }

    // A level the object's current one leads to, paid, its build timed by the level.
    Json SetLevel(Json& record, const Json& request) const { return SetLevelOn(FIRST, record, request); }
    Json SetLevel2(Json& record, const Json& request) const { return SetLevelOn(SECOND, record, request); }
    // Ends a build on either estate: paid for the time left, free for a watched advert.
    Json SpeedUp(Json& record, const Json& request) const;
    // A locked skin of an entity ("e", "lvl") opened for every object of it.
    Json Unlock(Json& record, const Json& request) const { return UnlockOn(FIRST, record, request); }
    Json Unlock2(Json& record, const Json& request) const { return UnlockOn(SECOND, record, request); }
    Json SetState(Json& record, const Json& request) const { return SetStateOn(FIRST, record, request); }
    Json SetState2(Json& record, const Json& request) const { return SetStateOn(SECOND, record, request); }
    Json ViewObject(Json& record, const Json& request) const { return ViewObjectOn(FIRST, record, request); }
    Json ViewObject2(Json& record, const Json& request) const { return ViewObjectOn(SECOND, record, request); }
    Json ViewRegions(Json& record, const Json& request) const { return ViewRegionsOn(FIRST, record, request); }
    Json ViewRegions2(Json& record, const Json& request) const { return ViewRegionsOn(SECOND, record, request); }
    // A text key of the story ("key", "value") kept in the estate map's "key".
    Json SetKey(Json& record, const Json& request) const { return SetKeyOn(FIRST, record, request); }
    Json SetKey2(Json& record, const Json& request) const { return SetKeyOn(SECOND, record, request); }

private:
    // The area type of each estate.
    static constexpr std::int64_t FIRST = 2;
    static constexpr std::int64_t SECOND = 4;

    // Empty when the request's "area_id" is a map of the record on an estate of that kind; else why not.
    std::string WrongArea(std::int64_t kind, const Json& record, const Json& request) const;
    // The catalogue entity of the object's row; null for an object or entity unknown.
    const Json* EntityOf(const Json& record, int areaId, std::int64_t objectId) const;

    Json SetLevelOn(std::int64_t kind, Json& record, const Json& request) const;
    Json UnlockOn(std::int64_t kind, Json& record, const Json& request) const;
    Json SetStateOn(std::int64_t kind, Json& record, const Json& request) const;
    Json ViewObjectOn(std::int64_t kind, Json& record, const Json& request) const;
    Json ViewRegionsOn(std::int64_t kind, Json& record, const Json& request) const;
    Json SetKeyOn(std::int64_t kind, Json& record, const Json& request) const;
    // The id of the record's map on an estate of that kind; none without one.
    std::optional<int> EstateMapOf(std::int64_t kind, const Json& record) const;

    const Json& _areas;
    EstateCatalogue _estates;
    Clock _clock;
};

} // namespace devserver
