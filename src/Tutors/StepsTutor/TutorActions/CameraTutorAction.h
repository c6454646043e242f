#pragma once
// Zooms and moves the map camera to a cell; the cell (0, 0) keeps the camera's
// centre and the zoom 0 keeps its zoom.

#include "Tutors/StepsTutor/TutorActions/AbstractTutorAction.h"

#include "IsoEngine/IsoCell.h"

class CameraTutorAction : public AbstractTutorAction {
public:
    explicit CameraTutorAction(IsoCell pos, float zoom = 0, float time = 1) : _pos(pos), _zoom(zoom), _time(time) {}

    IsoCell Pos() const { return _pos; }
    float ZoomTo() const { return _zoom; }
    float Time() const { return _time; }

protected:
    engine::Promise<void> Execute() override;

private:
    IsoCell _pos;
    float _zoom;
    float _time;
};
