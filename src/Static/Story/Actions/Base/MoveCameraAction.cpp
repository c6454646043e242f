/*
 * Moves the camera to the cell in parameters 0 and 1, with the zoom in 2 and the time in 3. The
 * table describes just the last two.
 */
#include "Static/Story/Actions/Base/MoveCameraAction.h"

#include "Game.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Static/Story/Quests/LocationQuests.h"

#include <exception>

const ActionType& MoveCameraAction::Type() const { return LocationQuests::GetActionType(TYPE); }

const std::vector<ParamValue>* MoveCameraAction::ParamValues() const
{
    static const std::vector<ParamValue> table{
        {3, "Время", "1", ParamValue::ValueType::Float},
        {2, "Zoom", "1", ParamValue::ValueType::Float},
    };
    return &table;
}

bool MoveCameraAction::MoveCamera(float time) const
{
    const MapBase* map = Game::Map();
    if (IsoViewPort* camera = map != nullptr ? map->ViewPort.Get() : nullptr) {
        camera->MoveTo(Vector2Param(0, 1), time, FloatParam(2)).Done([] {}, [](const std::exception_ptr&) {});
    }
    // True even without a camera, so that TimedCameraAction::Execute still waits out the time.
    return true;
}
