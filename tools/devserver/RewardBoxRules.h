#pragma once
// The game server's rule for opening a reward box on a map ("objreward"): the
// object must be a reward box ("type" "rewardbox") on the caller's map; its row
// leaves the map and its first level's drop ("rmdrop1") is given. The answer
// carries "items" whole and the "drop" marked "show", which the client shows
// without adding it again; the client takes the box off its own map. Goods
// the farm's storage has no room for go to the sawmill ("sawmillitems", named
// in "drop_sawmill"). A refused command changes nothing.

#include "tools/devserver/JsonFields.h"

namespace devserver {

class RewardBoxRules {
public:
    struct Catalogue {
        const Json& Entities; // "entity.json"
        const Json& Drops;    // "drops.json"
        const Json& Items;    // "items.json"
    };

    explicit RewardBoxRules(Catalogue catalogue) : _catalogue(catalogue) {}

    Json Open(Json& record, const Json& request) const;

private:
    Catalogue _catalogue;
};

} // namespace devserver
