#pragma once
// The forest field game's keys tutorial. Least form: it ends at once and is never due.

#include "Tutors/Events/EventTutor.h"

#include <string>

class ForestKeysTutor : public EventTutor {
public:
    ForestKeysTutor() : EventTutor("forest_keys_tut") {}
    std::string ToString() const override { return "ForestKeysTutor"; }
};
