#pragma once
// The fifth flower event's tutorial. Least form: it ends at once and is never due. Its key comes with the event.

#include "Tutors/Events/EventTutor.h"

#include <string>

class FW5Tutor : public EventTutor {
public:
    FW5Tutor() : EventTutor("") {}
    std::string ToString() const override { return "FW5Tutor"; }
};
