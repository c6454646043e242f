/*
 * Runs the placing of one dynamite as a state: STORY_BOMB while it is held, NONE once it is
 * confirmed. The state decides which touch controller the map uses, and that controller holds the
 * wrapper which answers whether the dynamite may go off.
 */
#include "Map/Editor/StoryDynamiteController.h"

#include "BuildSettings/BuildSettings.h"
#include "FarmEditor/FEditor.h"
#include "Game.h"
#include "GameLogger.h"
#include "Map/Components/MapLastRemovedComponent.h"
#include "Map/Components/MapRoadsComponent.h"
#include "Map/Editor/MapEditorMoveTouchController.h"
#include "Map/Editor/MapObjectDynamiteWrapper.h"
#include "Map/MapBase.h"
#include "UI/HUD/HUD.h"

StoryDynamiteController::StoryDynamiteController(MapBase& map) : EditorController(map)
{
    map.AddMapComponent<MapLastRemovedComponent>();
}

void StoryDynamiteController::PlaceDynamite()
{
    // One dynamite at a time: the held one stays until it is confirmed or cancelled.
    if (CurrentState == State::STORY_BOMB) {
        return;
    }
    const auto* roads = world.GetMapComponent<MapRoadsComponent>();
    // Only the farm editor stops here, and only when the map has a roads component with no roads
    // in it.
    if (BuildSettings::IsFarmEditor() && roads != nullptr && roads->Roads.empty()) {
        GameLogger::warning(FEditor::Error(NO_ROADS_ERROR));
        return;
    }
    // SetByCurrentState installs the move controller for this state, so the state is set before
    // TouchController is read.
    SetState(State::STORY_BOMB);
    MapEditorTouchController* controller = TouchController.Get();
    if (controller == nullptr) {
        return;
    }
    controller->SetMovedObject(MapObjectDynamiteWrapper::of(world, _alive.Wrap([this] { OnBlow.Invoke(); })));
    if (HUD* hud = Game::HUD.Get()) {
        hud->OpenPlacementMenu(*this);
    }
}

void StoryDynamiteController::SetByCurrentState()
{
    if (CurrentState == State::STORY_BOMB) {
        RememberTouchController(world.SetTouchController<MapEditorMoveTouchController>());
        return;
    }
    RestoreDefaultTouch();
}

bool StoryDynamiteController::Commit()
{
    MapEditorTouchController* controller = TouchController.Get();
    const MapObjectEditorWrapper* wrapper = controller != nullptr ? controller->MovedObject() : nullptr;
    if (wrapper == nullptr || !wrapper->CanCommit()) {
        return false;
    }
    // The held object is committed while its controller is still in place; leaving the state
    // brings back the default touch.
    controller->Commit();
    SetState(State::NONE);
    return true;
}
