#pragma once
// The sixth flower event's tutorial. Least form: it ends at once and is never due. Its key comes with the event.

#include "Tutors/Events/EventTutor.h"

#include "engine/core/Promise.h"

#include <string>

class FW6Tutor : public EventTutor {
public:
    FW6Tutor() : EventTutor("") {}
    std::string ToString() const override { return "FW6Tutor"; }

    // Least form: the week-start tutorial shows nothing and completes at once.
    static engine::Promise<void> TutorWindowByWeekStart(int /*weekId*/) { return engine::Promise<void>::Resolved(); }
};
