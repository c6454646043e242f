/*
 * Gives story object components typed access to their owner, model and island, and gates their
 * taps on the figure's command queue. The getters cast what the base class returns, so another
 * kind of map or object yields null instead of a wrong type. The lookups build on each other, from
 * Map through PersComponent to CommandController. The remaining helpers serve the end of a
 * removal, towards the player's stock and the energy component.
 */
#include "Map/Components/MapObjectStoryComponentAbstract.h"

#include "Game.h"
#include "Map/Components/MapObjectStoryPersComponent.h"
#include "Map/MapIsland.h"
#include "Map/MapObject.h"
#include "Map/MapObjects/MapObjectStory.h"
#include "Map/RolePlayer/CommandControllers/StoryCommandController.h"
#include "Static/Entities/EntityStory.h"
#include "User/Map/Components/UserMapObjectEnergyComponent.h"
#include "User/Map/UserMapStoryObject.h"
#include "User/UserData.h"
#include "User/UserItems.h"

bool MapObjectStoryComponentAbstract::OnClick()
{
    const StoryCommandController* controller = CommandController();
    // An object that a queued command already targets consumes the tap, so tapping it repeatedly
    // does not pass on the same request again.
    if (controller == nullptr || controller->HasTargetInCommands(MapObject)) {
        return false;
    }
    return MapObjectAbstractComponent::OnClick();
}

MapObjectStory* MapObjectStoryComponentAbstract::StoryMapObject() const
{
    return dynamic_cast<MapObjectStory*>(MapObject);
}

UserMapStoryObject* MapObjectStoryComponentAbstract::UserMapObject() const
{
    // The base class must be named here: an unqualified call would enter this method again without
    // end.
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

IsoCell MapObjectStoryComponentAbstract::PlayerOpenedPoint(const MapIsland* island)
{
    if (island == nullptr) {
        return {0, 0};
    }
    const MapObjectStoryPersComponent* player = island->PlayerComponent();
    return player != nullptr ? player->GetPlayerOpenedPoint() : island->PlayerCell();
}

StoryCommandController* MapObjectStoryComponentAbstract::CommandController() const
{
    const MapObjectStoryPersComponent* player = PersComponent();
    return player != nullptr ? player->CommandController() : nullptr;
}

MapObjectStoryComponentAbstract::OnEndCrashAction MapObjectStoryComponentAbstract::WhileAlive(OnEndCrashAction onEnd) const
{
    // The lambda captures the life token and not the component, so it may be called after the
    // component has gone. It then resolves at once, and whoever waits for the crush to end can
    // carry on.
    return [alive = _alive.Token(), onEnd = std::move(onEnd)](int energy) {
        return alive.expired() ? engine::Promise<void>::Resolved() : onEnd(energy);
    };
}

void MapObjectStoryComponentAbstract::TakeInItems() const
{
    // Nothing is taken unless the model, its entity, the island and the user's stock are all
    // present; a missing one ends the call quietly.
    const UserMapStoryObject* model = UserMapObject();
    const EntityStory* entity = model != nullptr ? model->StoryEntity() : nullptr;
    const MapIsland* island = Map();
    if (entity != nullptr && island != nullptr && Game::User != nullptr && Game::User->Items != nullptr) {
        Game::User->Items->RemoveItems(entity->InItems(), island->Id());
    }
}

bool MapObjectStoryComponentAbstract::RequestAllClicks(UserMapStoryObject& model, const MapIsland* island,
    int itemsPriory, const AdOptions* adOptionsDouble, const AdOptions* adOptionsRemove)
{
    auto* energy = model.GetUserMapComponent<UserMapObjectEnergyComponent>();
    if (energy == nullptr) {
        return false;
    }
    const IsoCell at = PlayerOpenedPoint(island);
    energy->SetEnergyRequest(-1, true, at.x, at.y, itemsPriory, adOptionsDouble, adOptionsRemove);
    return true;
}
