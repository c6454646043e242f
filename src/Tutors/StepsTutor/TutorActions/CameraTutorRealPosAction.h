#pragma once
// Zooms and moves the map camera to a world point; the zero point keeps the
// camera's position and the zoom 0 keeps its zoom.

#include "Tutors/StepsTutor/TutorActions/AbstractTutorAction.h"

#include "engine/core/Vector.h"

class CameraTutorRealPosAction : public AbstractTutorAction {
public:
    explicit CameraTutorRealPosAction(engine::Vector3 pos, float zoom = 0, float time = 1)
        : _pos(pos)
        , _zoom(zoom)
        , _time(time)
    {
    }

protected:
    engine::Promise<void> Execute() override;

private:
    engine::Vector3 _pos;
    float _zoom;
    float _time;
};
