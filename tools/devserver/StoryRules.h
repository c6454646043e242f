#pragma once
// The game server's rules for a story island's life on a stored player record:
// "getmap" serves the map rows and objects of any area of a stored player (an
// island, an estate, the party map, a friend's farm); "story_init" starts an
// island's story (status "active" in "story_data") on a fresh map made of the
// rows of the island file's "map"; "story_end" ends a running story (status
// "end"), clears the island's own items ("story_items") and gives the island
// file's "end_drop" to the player as the answer's drop. Each command is checked
// against the catalogue's areas and the record and answered with the changed
// sections; a refused command changes nothing and gets the error answer.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace devserver {

class StoryRules {
public:
    struct Catalogues {
        const Json& Areas;     // "areasdata.json"
        const Json& Locations; // island area id (text) -> its "island_<area>.json"
    };

    StoryRules(Catalogues catalogues, std::function<std::int64_t()> now)
        : _catalogues(catalogues), _now(std::move(now))
    {
    }

    // "id" (the area) of the stored player `owner`; nothing changes.
    Json GetMap(const Json& owner, const Json& request) const;
    // An estate or a party island ("id") of which the record holds no map yet gets the rows and
    // objects of its data file's "map" and "objects", as the game server
    // furnishes every player's estate, and the other map keys of its
    // "seed_record" (quest progress, viewed regions); true when the record changed.
    bool SeedEstateMap(Json& record, const Json& request) const;
    // "id" (the island).
    Json Init(Json& record, const Json& request) const;
    // "id" (the island).
    Json End(Json& record, const Json& request) const;

private:
    const Json* IslandOf(std::int64_t areaId) const;
    bool IsOpen(const Json& record, std::int64_t areaId) const;

    Catalogues _catalogues;
    std::function<std::int64_t()> _now;
};

} // namespace devserver
