#pragma once
// The least form of an event tutorial told in numbered stages: the stage the
// player reached is kept under the tutorial's key. Its windows are not built
// yet, so a stage that is due is only marked as shown.

#include "Tutors/Events/EventTutor.h"

#include "engine/core/Promise.h"

#include <string>

class StageEventTutor : public EventTutor {
public:
    // The stored step; 0 before any stage was shown or without a player.
    int GetTutorStep() const;
    // Resolved at once for a stage already shown; a later one stores the step after it.
    engine::Promise<void> TutorWindow(int stage) const;

protected:
    explicit StageEventTutor(std::string key) : EventTutor(std::move(key)) {}
};
