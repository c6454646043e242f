#pragma once
// The third flower event's tutorial. Least form: it ends at once and is never due. Its key comes with the event.

#include "Tutors/Events/EventTutor.h"

#include <string>

class FW3Tutor : public EventTutor {
public:
    FW3Tutor() : EventTutor("") {}
    std::string ToString() const override { return "FW3Tutor"; }
};
