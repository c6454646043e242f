#pragma once
// The submarine's fuel tutorial. Least form: it ends at once and is never due.

#include "Tutors/Events/EventTutor.h"

#include <string>

class SubmarineFuelTutor : public EventTutor {
public:
    SubmarineFuelTutor() : EventTutor("sub_fuel_tut") {}
    std::string ToString() const override { return "SubmarineFuelTutor"; }
};
