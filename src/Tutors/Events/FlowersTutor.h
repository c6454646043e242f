#pragma once
// The first flower event's tutorial. Least form: it ends at once and is never due.

#include "Tutors/Events/EventTutor.h"

#include <string>

class FlowersTutor : public EventTutor {
public:
    FlowersTutor() : EventTutor("fw_tut") {}
    std::string ToString() const override { return "FlowersTutor"; }
};
