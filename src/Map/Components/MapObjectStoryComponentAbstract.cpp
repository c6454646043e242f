#include "Map/Components/MapObjectStoryComponentAbstract.h"

#include "Map/Components/MapObjectStoryPersComponent.h"
#include "Map/MapIsland.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/MapObjectStory.h"
#include "User/Map/UserMapStoryObject.h"

bool MapObjectStoryComponentAbstract::OnClick()
{
    return PersComponent() != nullptr;
}

MapObjectStory* MapObjectStoryComponentAbstract::StoryMapObject() const
{
    return dynamic_cast<MapObjectStory*>(MapObject);
}

UserMapStoryObject* MapObjectStoryComponentAbstract::UserMapObject() const
{
    return dynamic_cast<UserMapStoryObject*>(MapObjectAbstractComponent::UserMapObject());
}

MapIsland* MapObjectStoryComponentAbstract::Map() const
{
    return dynamic_cast<MapIsland*>(MapObjectAbstractComponent::Map());
}

MapObjectStoryPersComponent* MapObjectStoryComponentAbstract::PersComponent() const
{
    const MapIsland* island = Map();
    return island != nullptr ? island->PlayerComponent() : nullptr;
}
