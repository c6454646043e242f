/*
 * Wraps plain energies by object id into records, so that each value is written as an object of
 * its own: 7 with energy 30 becomes 7 with {"energy": 30}.
 */
#include "Network/Queries/Operations/Api/Story/StoryBombObject.h"

#include "engine/json/RecordCodec.h"

StoryBombObject::Map StoryBombObject::FromEnergies(const Energies& energies)
{
    Map objects;
    for (const auto& [objectId, energy] : energies) {
        objects.insert_or_assign(objectId, StoryBombObject{energy});
    }
    return objects;
}

template <>
struct engine::json::Mapping<StoryBombObject> {
    static constexpr auto Fields = std::make_tuple(Field("energy", &StoryBombObject::Energy));
};

template struct engine::json::RecordCodec<StoryBombObject>;
