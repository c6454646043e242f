#pragma once
// The base of a story object's own behaviour (clearing, unlocking, opening).
// The player's figure does the work, so a tap goes through only on an island
// whose figure takes story commands and is not already headed for this object.

#include "Map/Components/MapObjectAbstractComponent.h"

class MapIsland;
class MapObjectStory;
class MapObjectStoryPersComponent;
class UserMapStoryObject;

class MapObjectStoryComponentAbstract : public MapObjectAbstractComponent {
public:
    // Consumed (false) off an island, without a story figure, or when the
    // figure already has a command for this object.
    bool OnClick() override;

    // The owner as a story object; null for another kind.
    MapObjectStory* StoryMapObject() const;
    // The owner's model as a story object; null for another kind.
    UserMapStoryObject* UserMapObject() const;
    // The owner's map as an island; null on another map.
    MapIsland* Map() const;
    // The island's player figure; null without one.
    MapObjectStoryPersComponent* PersComponent() const;
};
