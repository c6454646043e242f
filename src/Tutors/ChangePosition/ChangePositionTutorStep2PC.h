#pragma once
// The change-position tutorial's second step: it only fails off the own farm;
// its dispose (after it ran, when a resumed tutorial skips it, or with the
// tutorial) chooses the building and reports it ("tut_pos" "choose_obj").

#include "Tutors/StepsTutor/ComplexTutorStep.h"

#include "engine/scene/Handle.h"

class MapObject;

class ChangePositionTutorStep2PC : public ComplexTutorStep {
public:
    using ComplexTutorStep::ComplexTutorStep;

    engine::Promise<void> Run() override;

protected:
    void Dispose() override;

private:
    MapObject* ClosestMapObject();

    engine::Handle<MapObject> _closestMapObject;
};
