/*
 * Moves the camera to a scene position instead of a cell, resolving at once without a map or
 * camera.
 */
#include "Tutors/StepsTutor/TutorActions/CameraTutorRealPosAction.h"

#include "Game.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

engine::Promise<void> CameraTutorRealPosAction::Execute()
{
    MapBase* map = Game::Map();
    IsoViewPort* camera = map != nullptr ? map->ViewPort.Get() : nullptr;
    if (camera == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    // A zero vector stands for the camera's present position, so the origin itself cannot be
    // requested as a target.
    const engine::Vector3 point = _pos == engine::Vector3{} ? camera->GetGameObject().GetTransform().Position() : _pos;
    return camera->ZoomAndMove(_zoom == 0 ? camera->Zoom() : _zoom, point, _time);
}
