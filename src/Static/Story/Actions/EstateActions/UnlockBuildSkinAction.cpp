/*
 * Passes the release to the deferreds component of the current map and does not wait for the
 * animations to play.
 */
#include "Static/Story/Actions/EstateActions/UnlockBuildSkinAction.h"

#include "Game.h"
#include "Map/Components/MapDeferredsComponent.h"
#include "Map/MapBase.h"
#include "Static/Story/Quests/LocationQuests.h"

const ActionType& UnlockBuildSkinAction::Type() const { return LocationQuests::GetActionType(TYPE); }

engine::Promise<void> UnlockBuildSkinAction::Execute()
{
    MapBase* map = Game::Map();
    // Without a map, or on a map lacking this component, nothing is released and the chain goes
    // on.
    if (auto* deferreds = map != nullptr ? map->GetMapComponent<MapDeferredsComponent>() : nullptr) {
        deferreds->UnlockBuildSkin();
    }
    return engine::Promise<void>::Resolved();
}
