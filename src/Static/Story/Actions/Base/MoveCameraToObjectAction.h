#pragma once
// Moves the camera to its map object over a time with a size; completes at
// once without the object or a camera.

#include "Static/Story/Actions/Base/TimedCameraAction.h"

#include <vector>
#include <string_view>

class MoveCameraToObjectAction : public TimedCameraAction {
public:
    static constexpr std::string_view TYPE = "mv_cam_obj";
    static constexpr std::string_view NAME = "Камера передвижение к объекту";
    static constexpr std::string_view DESC = "Передвигает камеру к объекту";

    const ActionType& Type() const override;
    const std::vector<ParamValue>* ParamValues() const override;

protected:
    float Time() const override { return FloatParam(1); }
    bool MoveCamera(float time) const override;
};
