/*
 * Switches the camera's dragging and zooming together with the cut scene, so both change in one
 * call of SetCameraLock.
 */
#include "Static/Story/Actions/Base/LockCameraAction.h"

#include "Game.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Static/Story/Actions/Base/StoryCutScene.h"
#include "Static/Story/Quests/LocationQuests.h"

const ActionType& LockCameraAction::Type() const { return LocationQuests::GetActionType(TYPE); }

engine::Promise<void> LockCameraAction::Execute()
{
    SetCameraLock(true);
    return engine::Promise<void>::Resolved();
}

void LockCameraAction::SetCameraLock(bool locked)
{
    const MapBase* map = Game::Map();
    // Without a map or viewport only the camera step is left out; the cut scene still starts or
    // ends.
    if (IsoViewPort* camera = map != nullptr ? map->ViewPort.Get() : nullptr) {
        camera->SetDragAndZoomAvailable(!locked);
    }
    locked ? StoryCutScene::Start(LOCK_KEY) : StoryCutScene::End(LOCK_KEY);
}
