#pragma once
// The game server's rules for clearing an obstacle of a story island with
// story energy ("story_object_remove") on a stored player record. The energy
// spent on an object is its "enrg" in the map's "objects"; the clicks it needs
// are the "energy" of its entity in the island's catalogue
// ("island_{area}.json", section "entity"). A command is checked against the
// record (the story's time window, the object on the map, the player's story
// energy in "info"), applied by paying the energy and, once the clicks are
// reached, clearing the object and giving its items to the island's area
// ("story_items"), and answered with the changed sections; a refused command
// changes nothing and gets the error answer.

#include "tools/devserver/JsonFields.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace devserver {

class StoryObjectRules {
public:
    // Seconds since the epoch.
    using Clock = std::function<std::int64_t()>;
    // The catalogue file of an island; an empty object when there is none.
    using IslandCatalogue = std::function<const Json&(int areaId)>;

    StoryObjectRules(IslandCatalogue islands, Clock clock) : _islands(std::move(islands)), _clock(std::move(clock)) {}

    // The island is the request's "id", the object its "object_id".
    Json Remove(Json& record, const Json& request) const;

private:
    // Empty while the story of the area runs (or has no time window); else why not.
    std::string ClosedReason(const Json& record, int areaId) const;

    IslandCatalogue _islands;
    Clock _clock;
};

} // namespace devserver
