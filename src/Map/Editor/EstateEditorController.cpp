/*
 * Runs the estate map's editing states by hiding whatever would be in the player's way and holding
 * the level edit of the chosen building. CurrentState is the shared input: the visibility methods
 * and the choice of touch controller read it, so it must be set before they run. A level edit
 * chosen by the player lives in the touch controller, while LevelFromTo works on a wrapper of its
 * own beside it.
 */
#include "Map/Editor/EstateEditorController.h"

#include "Game.h"
#include "Map/Components/MapDeferredsComponent.h"
#include "Map/Components/MapObjectEstateBubbleComponent.h"
#include "Map/Components/MapObjectPersComponent.h"
#include "Map/Editor/MapEditorTouchController.h"
#include "Map/Editor/MapObjectEditLevelWrapper.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "UI/HUD/EstateMonologue.h"
#include "User/Estate/UserMapEstateBubbleComponent.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Estate2/UserEstate2Battlepass.h"
#include "User/Estate2/UserEstate2Data.h"
#include "User/UserData.h"

#include <memory>

void EstateEditorController::SetState(State state)
{
    // Read before the base call, which overwrites CurrentState.
    const State previous = CurrentState;
    EditorController::SetState(state);
    // CHOOSE_SKIN to NONE goes on to the treasury check; CHOOSE_REGION to NONE, or CHOOSE_SKIN to
    // another editing state, stops here.
    if (state != State::NONE || previous != State::CHOOSE_SKIN) {
        return;
    }
    engine::Promise<void> cutScene = world.AddMapComponent<MapDeferredsComponent>().WaitCutSceneEndPromise();
    // The steps capture nothing and look up Game again when they run, so the wait does not depend
    // on this editor or on the user data staying alive.
    cutScene
        .Then([] {
            WindowsController* windows = Game::Windows();
            return windows != nullptr ? windows->WhenAllClosed() : engine::Promise<void>::Resolved();
        })
        .Then([] {
            const UserEstate2Data* estate2 = Game::User != nullptr ? Game::User->UserEstate2Data.get() : nullptr;
            if (estate2 != nullptr && estate2->UserEstate2Battlepass != nullptr) {
                estate2->UserEstate2Battlepass->CheckTreasury();
            }
        });
}

MapObjectEditLevelWrapper* EstateEditorController::SetSelectedObject(MapObject* mapObject)
{
    auto* bubble = mapObject != nullptr ? mapObject->GetMapComponent<MapObjectEstateBubbleComponent>() : nullptr;
    const UserMapEstateBubbleComponent* model = bubble != nullptr ? bubble->UserBubble() : nullptr;
    // During a skin choice the object passed in is ignored and the edit already held is returned;
    // the cast gives null when none is held or it is of another kind.
    if (CurrentState == State::CHOOSE_SKIN || model == nullptr || !model->IsAvailable()) {
        return dynamic_cast<MapObjectEditLevelWrapper*>(MovedObject());
    }
    // The state changes before the wrapper is made: the change brings the touch controller that
    // will own it, and leaving a state cancels a held edit.
    SetState(State::CHOOSE_SKIN);
    if (TouchController == nullptr) {
        return nullptr;
    }
    auto wrapper = std::make_unique<MapObjectEditLevelWrapper>(*mapObject);
    // Taken before the move, which empties the unique_ptr. The touch controller owns the wrapper,
    // so callers must not delete it or keep it past the edit.
    MapObjectEditLevelWrapper* held = wrapper.get();
    TouchController->SetMovedObject(std::move(wrapper));
    return held;
}

void EstateEditorController::EndSelectRegion()
{
    // Without this check, a late call would end a skin choice and cancel its held edit.
    if (CurrentState == State::CHOOSE_REGION) {
        SetState(State::NONE);
    }
}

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
    ShowHideDialogs(CurrentState == State::NONE);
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
        // A region choice shows even a bubble without a model; in the other states a bubble needs
        // a model with a build in progress.
        if (CurrentState == State::CHOOSE_REGION || (model != nullptr && model->IsBuilding())) {
            bubble->Show();
        } else {
            bubble->Hide();
        }
    }
}

void EstateEditorController::ShowHideDialogs(bool show)
{
    if (EstateMonologue* monologue = EstateMonologue::Current()) {
        monologue->GetGameObject().SetActive(show);
    }
}

void EstateEditorController::ShowHideNPCs(bool show)
{
    for (MapObjectPersComponent* character : world.GetComponentsInChildren<MapObjectPersComponent>()) {
        if (show) {
            character->ResumeCurrentScript();
        } else {
            character->PauseScript();
        }
        // Only the alpha changes here, the object is not deactivated. Going from one editing state
        // to another calls PauseScript again on characters already paused.
        character->MapObject->SetAlpha(show ? 1.0f : 0.0f);
    }
}

void EstateEditorController::LevelFromTo(MapObject& mapObject, int fromLevel, int toLevel, bool needQuery, bool needForceBuild)
{
    // The wrapper never reaches the touch controller, so an edit held there is untouched. Both
    // options are set before the levels, and End runs whatever Commit returns.
    MapObjectEditLevelWrapper wrapper(mapObject);
    wrapper.NeedQuery = needQuery;
    if (needForceBuild) {
        wrapper.SetForceBuild();
    }
    wrapper.SetLevelFromTo(fromLevel, toLevel);
    wrapper.Commit();
    wrapper.End();
}
