#pragma once
// The game server's rules for clearing obstacles of a story island on a stored
// player record: one at a time with story energy ("story_object_remove"), or
// many at once with a bomb ("story_bomb"). The energy spent on an object is its
// "enrg" in the map's "objects"; the clicks it needs are the "energy" of its
// entity in the island's catalogue ("island_{area}.json", section "entity"),
// fewer under a running energy storm (EnergyStormRules). A
// locked object (a chest) is opened by paying its entity's "in_items" instead.
// A command is checked against the record (the story's time window, the
// objects on the map, the player's story energy in "info" or the bomb and its
// price), applied by paying and, once an object's clicks are reached, clearing
// it and giving its items to the island's area ("story_items"), and answered
// with the changed sections; a refused command changes nothing and gets the
// error answer.

#include "tools/devserver/IslandStock.h"
#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace devserver {

class StoryObjectRules {
public:
    // Seconds since the epoch.
    using Clock = std::function<std::int64_t()>;
    // The catalogue file of an island; an empty object when there is none.
    using IslandCatalogue = std::function<const Json&(int areaId)>;

    struct Catalogue {
        const Json& Expedition; // "expedition.json": the island bomb item ("island_bomb")
        const Json& Items;      // "items.json"
    };

    StoryObjectRules(IslandCatalogue islands, Catalogue catalogue, Clock clock)
        : _islands(std::move(islands)), _catalogue(catalogue), _stock(catalogue.Items), _clock(std::move(clock))
    {
    }

    // The island is the request's "id", the object its "object_id".
    Json Remove(Json& record, const Json& request) const;
    // The island is the request's "id"; "objs" gives each blown object its
    // energy. "object_id" 0 is a placed bomb and costs one island bomb; any
    // other names the island's dynamite, which costs its first "in_items" entry
    // (free with its own advert point as "adp_id") and leaves the map. An
    // "air_balloon" names a bomb of the island's balloon instead: free, paid by
    // its "its" or by its own advert point ("ad") as "adp_id"; it is marked used.
    Json Bomb(Json& record, const Json& request) const;

private:
    // An object row of the island whose entity the catalogue lists.
    struct Obstacle {
        std::string Key;
        Json EntityId;
        const Json* Entity = nullptr;
    };
    // The island's dynamite that the command names, and whether its advert point pays for it.
    struct Dynamite {
        Obstacle Object;
        bool ByAdvert = false;
    };

    // What a command changed, gathered for its answer.
    struct Changes {
        Json Objects = Json::object();
        Json Rows = Json::array();
        bool Dropped = false;
        // The balloon's bombs once a balloon bomb is used.
        std::optional<Json> BalloonBombs;
    };

    // Empty while the story of the area runs (or has no time window); else why not.
    std::string ClosedReason(const Json& record, int areaId) const;
    // None when the map has no row of the object or the catalogue no entity for it.
    std::optional<Obstacle> FindObstacle(const Json& map, int areaId, std::int64_t objectId) const;
    // The items that open a locked obstacle ("in_items", or "in_items2" when the
    // command's "it_p" is 2); empty for an obstacle without a lock.
    static const Json& LockPrice(const Obstacle& obstacle, const Json& request);
    // Empty when the obstacle can take energy, or is opened by its lock's items
    // (`unlocked`); else why not.
    static std::string ClearableReason(const Json& map, const Obstacle& obstacle, bool unlocked);
    // None when the command's "object_id" names no dynamite of the map.
    std::optional<Dynamite> FindDynamite(const Json& map, int areaId, const Json& request) const;
    // Empty when the bomb of the command is held (or paid by its advert); else why not.
    std::string BombReason(const Json& record, const Json& map, int areaId, const Json& request) const;
    std::string BalloonBombReason(const Json& record, const Json& map, int areaId, const Json& request) const;
    void PayBalloonBomb(Json& record, Json& map, int areaId, const Json& request, Changes& changes) const;
    void PayBomb(Json& record, Json& map, int areaId, const Json& request, Changes& changes) const;
    // Adds the energy; at its clicks the obstacle is cleared, dropping its items.
    void GiveEnergy(Json& record, Json& map, int areaId, const Obstacle& obstacle, std::int64_t energy,
        Changes& changes) const;
    static Json Answer(const Json& record, int areaId, Changes changes, Json user);

    IslandCatalogue _islands;
    Catalogue _catalogue;
    IslandStock _stock;
    Clock _clock;
};

} // namespace devserver
