/*
 * Moves the current map's camera to a cell, resolving at once when there is no map or camera.
 */
#include "Tutors/StepsTutor/TutorActions/CameraTutorAction.h"

#include "Game.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"

engine::Promise<void> CameraTutorAction::Execute()
{
    MapBase* map = Game::Map();
    IsoViewPort* camera = map != nullptr ? map->ViewPort.Get() : nullptr;
    if (camera == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    // Defaults are read at execution, so they reflect where earlier actions left the camera.
    const IsoCell cell = _pos == IsoCell{0, 0} ? camera->CenterPoint() : _pos;
    return camera->ZoomAndMove(_zoom == 0 ? camera->Zoom() : _zoom, cell, _time);
}
