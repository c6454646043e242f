/*
 * Run only checks for the own farm and settles at once; the real work sits in Dispose, which picks
 * the building through a cached lookup.
 */
#include "Tutors/ChangePosition/ChangePositionTutorStep2PC.h"

#include "Map/MapObject.h"
#include "Tutors/ChangePosition/ChangePositionTutor.h"

#include <stdexcept>

engine::Promise<void> ChangePositionTutorStep2PC::Run()
{
    if (ChangePositionTutor::Home() == nullptr) {
        return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("not on the own farm")));
    }
    return engine::Promise<void>::Resolved();
}

void ChangePositionTutorStep2PC::Dispose() { ClosestMapObject(); }

MapObject* ChangePositionTutorStep2PC::ClosestMapObject()
{
    // The handle keeps the first choice, so a later call searches again only once that building
    // has gone.
    if (!_closestMapObject) {
        _closestMapObject = engine::Handle<MapObject>(static_cast<ChangePositionTutor&>(Tutor).FindClosestMapObject());
    }
    return _closestMapObject.Get();
}
