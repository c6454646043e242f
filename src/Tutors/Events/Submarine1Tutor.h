#pragma once
// The submarine run's first tutorial. Least form: it ends at once and is never due.

#include "Tutors/Events/EventTutor.h"

#include <string>

class Submarine1Tutor : public EventTutor {
public:
    Submarine1Tutor() : EventTutor("sub_1_tut") {}
    std::string ToString() const override { return "Submarine1Tutor"; }
};
