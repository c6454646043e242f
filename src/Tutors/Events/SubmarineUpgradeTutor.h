#pragma once
// The submarine's upgrade tutorial. Least form: it ends at once and is never due.

#include "Tutors/Events/EventTutor.h"

#include <string>

class SubmarineUpgradeTutor : public EventTutor {
public:
    SubmarineUpgradeTutor() : EventTutor("sub_upg_tut") {}
    std::string ToString() const override { return "SubmarineUpgradeTutor"; }
};
