/*
 * Turns taps on the map into promises for an object, a cell or a pair of cells. Each request
 * enters a choosing state, whose touch controller SetByCurrentState installs, then listens to that
 * controller's event until a fitting tap arrives. The tap returns the editor to NONE and resolves
 * the promise.
 */
#include "Map/Editor/FarmEditor/FarmEditorEditorController.h"

#include "Map/Editor/FarmEditor/MapEditorTouchTileController.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"

#include <memory>

void FarmEditorEditorController::SetByCurrentState()
{
    // This state serves both ChooseTile and ChooseRegion; they differ only in their listeners.
    if (CurrentState == State::CHOOSE_TILE) {
        RememberTouchController(world.SetTouchController<MapEditorTouchTileController>());
    } else if (CurrentState == State::CHOOSE_OBJECT) {
        RememberTouchController(world.SetTouchController<MapEditorTouchController>());
    } else {
        RestoreDefaultTouch();
    }
}

engine::Promise<MapObject*> FarmEditorEditorController::ChooseMapObject()
{
    engine::Promise<MapObject*> chosen;
    SetState(State::CHOOSE_OBJECT);
    // Read after SetState, so that the listener goes on the controller of the new state. Without a
    // controller the promise is returned pending.
    if (MapEditorTouchController* controller = TouchController.Get()) {
        controller->OnObjectDownEvent.Add([this, chosen](IsoObject* isoObject) mutable {
            auto* mapObject = dynamic_cast<MapObject*>(isoObject);
            // A press on something other than a map object leaves the choice open.
            if (mapObject == nullptr || !chosen.IsPending()) {
                return;
            }
            // The state is left before the promise resolves; the other way round, a continuation
            // that starts a new choice at once would have it ended here.
            SetState(State::NONE);
            chosen.Resolve(mapObject);
        });
    }
    return chosen;
}

engine::Promise<IsoCell> FarmEditorEditorController::ChooseTile()
{
    engine::Promise<IsoCell> chosen;
    SetState(State::CHOOSE_TILE);
    if (MapEditorTouchController* controller = TouchController.Get()) {
        controller->OnTileUpEvent.Add([this, chosen](IsoCell cell, TileBaseType) mutable {
            if (!chosen.IsPending()) {
                return;
            }
            SetState(State::NONE);
            chosen.Resolve(cell);
        });
    }
    return chosen;
}

engine::Promise<std::pair<IsoCell, IsoCell>> FarmEditorEditorController::ChooseRegion()
{
    engine::Promise<std::pair<IsoCell, IsoCell>> chosen;
    SetState(State::CHOOSE_TILE);
    if (MapEditorTouchController* controller = TouchController.Get()) {
        auto first = std::make_shared<IsoCell>();
        controller->OnTileUpEvent.Add([this, chosen, first](IsoCell cell, TileBaseType) mutable {
            if (!chosen.IsPending()) {
                return;
            }
            // The shared cell keeps the first corner between taps, with (0, 0) meaning not set.
            // Taps on (7, 9) and then (3, 4) give the pair in that order, unsorted; two taps on
            // one cell give that cell twice.
            if (*first == IsoCell{0, 0}) {
                *first = cell;
                return;
            }
            SetState(State::NONE);
            chosen.Resolve(std::make_pair(*first, cell));
        });
    }
    return chosen;
}
