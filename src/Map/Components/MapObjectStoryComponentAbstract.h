#pragma once
// The base of a story object's own behaviour (clearing, unlocking, opening).
// The player's figure does the work, so a tap goes through only on an island
// whose figure takes story commands and is not already headed for this object.

#include "Map/Components/MapObjectAbstractComponent.h"
#include "Network/Sockets/AliveGuard.h"

#include "IsoEngine/IsoCell.h"

#include "engine/core/Promise.h"

#include <functional>

class AdOptions;
class MapIsland;
class MapObjectStory;
class MapObjectStoryPersComponent;
class StoryCommandController;
class UserMapStoryObject;

class MapObjectStoryComponentAbstract : public MapObjectAbstractComponent {
public:
    using OnEndCrashAction = std::function<engine::Promise<void>(int)>;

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

    // Where the server takes the player to stand: the figure's opened point,
    // else the island's player cell; (0, 0) off an island.
    static IsoCell PlayerOpenedPoint(const MapIsland* island);

protected:
    // The figure's story queue; null without a figure or one.
    StoryCommandController* CommandController() const;
    // The crush end reaches this component only while it lives.
    OnEndCrashAction WhileAlive(OnEndCrashAction onEnd) const;
    // Takes the entity's items from the player's stock on the model's island.
    void TakeInItems() const;
    // Spends the model's clicks left and sends the removal; false without an
    // energy component. The model may have left the island already.
    static bool RequestAllClicks(UserMapStoryObject& model, const MapIsland* island, int itemsPriory,
        const AdOptions* adOptionsDouble, const AdOptions* adOptionsRemove);

    AliveGuard _alive;
};
