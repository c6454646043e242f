#pragma once
// The submarine's boost tutorial. Least form: it ends at once and is never due.

#include "Tutors/Events/EventTutor.h"

#include <string>

class SubmarineBoostTutor : public EventTutor {
public:
    SubmarineBoostTutor() : EventTutor("sub_bst_tut") {}
    std::string ToString() const override { return "SubmarineBoostTutor"; }
};
