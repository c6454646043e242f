#pragma once
// The submarine run's second tutorial. Least form: it ends at once and is never due.

#include "Tutors/Events/EventTutor.h"

#include <string>

class Submarine2Tutor : public EventTutor {
public:
    Submarine2Tutor() : EventTutor("sub_2_tut") {}
    std::string ToString() const override { return "Submarine2Tutor"; }
};
