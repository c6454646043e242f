#include "Map/Editor/EstateEditorController.h"

#include "Map/Components/MapObjectPersComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"

void EstateEditorController::SetByCurrentState()
{
    updateVisibleObjects();
    if (CurrentState != State::CHOOSE_SKIN) {
        RestoreDefaultTouch();
    }
}

void EstateEditorController::updateVisibleObjects() { ShowHideNPCs(CurrentState == State::NONE); }

void EstateEditorController::ShowHideNPCs(bool show)
{
    for (MapObjectPersComponent* character : world.GetComponentsInChildren<MapObjectPersComponent>()) {
        if (show) {
            character->ResumeCurrentScript();
        }
        character->MapObject->SetAlpha(show ? 1.0f : 0.0f);
    }
}
