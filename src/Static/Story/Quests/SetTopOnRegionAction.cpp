#include "Static/Story/Quests/SetTopOnRegionAction.h"

#include "Game.h"
#include "Map/Components/MapTopSurfaceComponent.h"
#include "Map/MapBase.h"

engine::Promise<void> SetTopOnRegionAction::Execute() const
{
    MapBase* map = Game::Map();
    if (auto* top = map != nullptr ? map->GetMapComponent<MapTopSurfaceComponent>() : nullptr) {
        top->ReplaceTop(ClipId, RegionId);
    }
    return engine::Promise<void>::Resolved();
}
