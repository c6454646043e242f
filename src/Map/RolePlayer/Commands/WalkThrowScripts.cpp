/*
 * Finds scripts on the objects a path crosses and moves a character that has no path. TakeNext is
 * meant to be called repeatedly: wasScripts remembers what it has handed out, so each call on the
 * same instance yields a different script until none is left. The other methods keep no state.
 */
#include "Map/RolePlayer/Commands/WalkThrowScripts.h"

#include "IsoEngine/IsoMovableLogic.h"
#include "IsoEngine/IsoObjectContainer.h"
#include "IsoEngine/IsoTileMatrixAbstract.h"
#include "Map/Components/MapObjectPersComponent.h"
#include "Map/MapObject.h"
#include "User/Map/Components/UserMapObjectAbstractPersComponent.h"
#include "User/Map/Components/UserMapObjectInteractionComponent.h"
#include "User/Map/UserMapObject.h"

#include "engine/core/Promise.h"

#include <algorithm>

bool WalkThrowScripts::NeedScan(const PathFinder::Path& path, int tpLength)
{
    // The half is rounded down: a length of 3 passes for a path of 7 cells but not for one of 8.
    return tpLength >= static_cast<int>(path.size()) / 2;
}

std::shared_ptr<NPCScript> WalkThrowScripts::TakeNext(const PathFinder::Path& path, const MapObjectPersComponent& character)
{
    const IsoObjectContainer* container = character.MapObject != nullptr ? character.MapObject->IsoObject::Container() : nullptr;
    if (container == nullptr || container->TileMatrix == nullptr) {
        return nullptr;
    }
    const IsoCell standsOn = character.MapObject->Position();
    for (const IsoCell cell : path) {
        if (cell == standsOn) {
            continue;
        }
        for (IsoObject* standing : container->TileMatrix->GetTileObjects(cell)) {
            const auto* mapObject = dynamic_cast<const MapObject*>(standing);
            const ::UserMapObject* model = mapObject != nullptr ? mapObject->UserMapObject.get() : nullptr;
            const auto* interaction = model != nullptr ? model->GetUserMapComponent<UserMapObjectInteractionComponent>() : nullptr;
            std::shared_ptr<NPCScript> script = interaction != nullptr ? interaction->WalkThrowScript() : nullptr;
            // Scripts are told apart by pointer. The list shares their ownership, so a listed
            // script stays alive and its address cannot be reused by another one.
            if (script != nullptr && std::find(wasScripts.begin(), wasScripts.end(), script) == wasScripts.end()) {
                wasScripts.push_back(script);
                return script;
            }
        }
    }
    return nullptr;
}

bool WalkThrowScripts::IsNoPath(const std::exception_ptr& error)
{
    // The cause is recognised by its text alone, so an error with any other description counts as
    // a different failure.
    return error != nullptr && engine::DescribeException(error) == IsoMovableLogic::NO_PATH;
}

void WalkThrowScripts::Portal(MapObjectPersComponent& character, IsoCell cell, bool checkCell)
{
    const UserMapObjectAbstractPersComponent* model = character.UserComponent();
    MapObject* figure = character.MapObject;
    if (model == nullptr || figure == nullptr || !model->PortalIfNoPath()) {
        return;
    }
    const IsoObjectContainer* container = figure->IsoObject::Container();
    // Without checkCell neither the cell nor the container is looked at.
    if (!checkCell || (container != nullptr && container->CanAddChild(*figure, cell))) {
        figure->SetPosition(cell, true, true);
    }
}
