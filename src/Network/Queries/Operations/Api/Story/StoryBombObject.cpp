#include "Network/Queries/Operations/Api/Story/StoryBombObject.h"

StoryBombObject::Map StoryBombObject::FromEnergies(const Energies& energies)
{
    Map objects;
    for (const auto& [objectId, energy] : energies) {
        objects.insert_or_assign(objectId, StoryBombObject{energy});
    }
    return objects;
}
