/*
 * Passes a clip number and a region number from the action's parameters to the current map's top
 * surface.
 */
#include "Static/Story/Quests/SetTopOnRegionAction.h"

#include "Static/Story/Quests/LocationQuests.h"

#include "Game.h"
#include "Map/Components/MapTopSurfaceComponent.h"
#include "Map/MapBase.h"

const std::vector<ParamValue>* SetTopOnRegionAction::ParamValues() const
{
    // Indexes 0 and 1 must stay in step with clipId() and regionId(), which read the parameters by
    // these numbers.
    static const std::vector<ParamValue> table{
        {0, "Номер клипа", "1", ParamValue::ValueType::Int},
        {1, "Номер региона", "1", ParamValue::ValueType::Int},
    };
    return &table;
}

engine::Promise<void> SetTopOnRegionAction::Execute()
{
    MapBase* map = Game::Map();
    if (auto* top = map != nullptr ? map->GetMapComponent<MapTopSurfaceComponent>() : nullptr) {
        top->ReplaceTop(clipId(), regionId());
    }
    return engine::Promise<void>::Resolved();
}

const ActionType& SetTopOnRegionAction::Type() const { return LocationQuests::GetActionType(TYPE); }
