#pragma once
// The fourth flower event's tutorial. Least form: it ends at once and is never due. Its key comes with the event.

#include "Tutors/Events/EventTutor.h"

#include <string>

class FW4Tutor : public EventTutor {
public:
    FW4Tutor() : EventTutor("") {}
    std::string ToString() const override { return "FW4Tutor"; }
};
