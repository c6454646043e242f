#pragma once
// The forest field game's first tutorial. Least form: it ends at once and is never due.

#include "Tutors/Events/EventTutor.h"

#include <string>

class Forest1Tutor : public EventTutor {
public:
    Forest1Tutor() : EventTutor("forest_1_tut") {}
    std::string ToString() const override { return "Forest1Tutor"; }
};
