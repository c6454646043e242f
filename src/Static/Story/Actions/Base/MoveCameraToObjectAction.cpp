/*
 * Sends the camera to the action's map object through the MoveCamera hook of TimedCameraAction.
 * Zoom is parameter 0 and time parameter 1, unlike MoveCameraAction, where they are 2 and 3.
 */
#include "Static/Story/Actions/Base/MoveCameraToObjectAction.h"

#include "Game.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Static/Story/Quests/LocationQuests.h"

#include <exception>

const ActionType& MoveCameraToObjectAction::Type() const { return LocationQuests::GetActionType(TYPE); }

const std::vector<ParamValue>* MoveCameraToObjectAction::ParamValues() const
{
    static const std::vector<ParamValue> table{
        {0, "Zoom", "1", ParamValue::ValueType::Float},
        {1, "Время", "1", ParamValue::ValueType::Float},
    };
    return &table;
}

bool MoveCameraToObjectAction::MoveCamera(float time) const
{
    const MapBase* map = Game::Map();
    IsoViewPort* camera = map != nullptr ? map->ViewPort.Get() : nullptr;
    const ::MapObject* object = MapObject();
    if (camera == nullptr || object == nullptr) {
        // False makes the base Execute return a resolved promise instead of waiting for a move
        // that never started.
        return false;
    }
    camera->MoveTo(object, time, FloatParam(0), {}).Done([] {}, [](const std::exception_ptr&) {});
    return true;
}
