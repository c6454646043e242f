/*
 * Links a component to its owner: the model and the map are read through the owner on each call,
 * so neither is cached here.
 */
#include "Map/Components/MapObjectAbstractComponent.h"

#include "Map/Components/MapObjectsComponentsPriory.h"
#include "Map/MapObject.h"
#include "Utils/TypeName.h"

void MapObjectAbstractComponent::Create()
{
    if (::UserMapObject* model = UserMapObject()) {
        UpdateByUserMapObject(*model);
    }
}

// typeid on the dereferenced this yields the most derived class, so a subclass gets its own name,
// and through Priory its own rank, without an override.
std::string MapObjectAbstractComponent::ComponentName() const { return ShortTypeName(typeid(*this)); }

int MapObjectAbstractComponent::Priory() const { return MapObjectsComponentsPriory::Of(ComponentName()); }

::UserMapObject* MapObjectAbstractComponent::UserMapObject() const { return MapObject->UserMapObject.get(); }

MapBase* MapObjectAbstractComponent::Map() const { return MapObject->Container(); }
