#include "Static/Story/Quests/SetTopOnRegionAction.h"

#include "Static/Story/Quests/LocationQuests.h"

#include "Game.h"
#include "Map/Components/MapTopSurfaceComponent.h"
#include "Map/MapBase.h"

engine::Promise<void> SetTopOnRegionAction::Execute()
{
    MapBase* map = Game::Map();
    if (auto* top = map != nullptr ? map->GetMapComponent<MapTopSurfaceComponent>() : nullptr) {
        top->ReplaceTop(ClipId, RegionId);
    }
    return engine::Promise<void>::Resolved();
}

const ActionType& SetTopOnRegionAction::Type() const { return LocationQuests::GetActionType(TYPE); }
