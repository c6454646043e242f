#pragma once
// Points a hand at a map object for a while: the step may go on after that
// time, and the hand closes that long after it appeared.

#include "Tutors/StepsTutor/TutorActions/AbstractTutorAction.h"

#include "engine/scene/Handle.h"

class TutorHand;

class ShowFingerTutorAction : public AbstractTutorAction {
public:
    ShowFingerTutorAction(MapObject* obj, float time) : _obj(obj), _time(time) {}

    TutorHand* Hand() const { return _tutorHand->Get(); }

protected:
    engine::Promise<void> Execute() override;

private:
    MapObject* _obj;
    float _time;
    // Shared with the hand's creation, which may complete after the action has gone.
    std::shared_ptr<engine::Handle<TutorHand>> _tutorHand = std::make_shared<engine::Handle<TutorHand>>();
};
