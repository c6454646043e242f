#pragma once
// Moves the camera to a cell over a time with a size; the time passes even
// on a map without a camera.

#include "Static/Story/Actions/Base/TimedCameraAction.h"

#include <vector>
#include <string_view>

class MoveCameraAction : public TimedCameraAction {
public:
    static constexpr std::string_view TYPE = "mv_cam";
    static constexpr std::string_view NAME = "Камера передвижение";
    static constexpr std::string_view DESC = "Передвигает камеру к клетке";

    const ActionType& Type() const override;
    const std::vector<ParamValue>* ParamValues() const override;

protected:
    float Time() const override { return FloatParam(3); }
    bool MoveCamera(float time) const override;
};
