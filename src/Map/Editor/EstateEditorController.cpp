#include "Map/Editor/EstateEditorController.h"

#include "Map/Components/MapObjectEstateBubbleComponent.h"
#include "Map/Components/MapObjectPersComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "User/Estate/UserMapEstateBubbleComponent.h"
#include "User/Estate/UserMapLevelsComponent.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"

void EstateEditorController::SetByCurrentState()
{
    updateVisibleObjects();
    if (CurrentState == State::CHOOSE_SKIN) {
        RememberTouchController(world.SetTouchController<MapEditorTouchController>());
    } else {
        RestoreDefaultTouch();
    }
}

void EstateEditorController::updateVisibleObjects()
{
    ShowHideNPCs(CurrentState == State::NONE);
    ShowHideBubbles();
}

void EstateEditorController::ShowHideBubbles()
{
    for (MapObject* object : world.MapObjects()) {
        auto* bubble = object->GetMapComponent<MapObjectEstateBubbleComponent>();
        if (bubble == nullptr) {
            continue;
        }
        const UserMapEstateBubbleComponent* model = bubble->UserBubble();
        if (CurrentState == State::CHOOSE_REGION || (model != nullptr && model->IsBuilding())) {
            bubble->Show();
        } else {
            bubble->Hide();
        }
    }
}

void EstateEditorController::ShowHideNPCs(bool show)
{
    for (MapObjectPersComponent* character : world.GetComponentsInChildren<MapObjectPersComponent>()) {
        if (show) {
            character->ResumeCurrentScript();
        }
        character->MapObject->SetAlpha(show ? 1.0f : 0.0f);
    }
}

void EstateEditorController::LevelFromTo(MapObject& mapObject, int fromLevel, int toLevel, bool needQuery, bool needForceBuild)
{
    const ::UserMapObject* model = mapObject.UserMapObject.get();
    auto* levels = model != nullptr && model->UserMap != nullptr ? model->UserMap->GetUserMapComponent<UserMapLevelsComponent>() : nullptr;
    if (levels == nullptr || (fromLevel == toLevel && !needForceBuild)) {
        return;
    }
    levels->SetLevel(toLevel, needQuery, *model);
    if (needForceBuild) {
        mapObject.UpdateContent();
    }
}
