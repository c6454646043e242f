#pragma once
// The forest field game's first-reward tutorial. Least form: it ends at once and is never due.

#include "Tutors/Events/EventTutor.h"

#include <string>

class ForestFirstRewardTutor : public EventTutor {
public:
    ForestFirstRewardTutor() : EventTutor("forest_fst_rwrd_tut") {}
    std::string ToString() const override { return "ForestFirstRewardTutor"; }
};
