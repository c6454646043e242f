#pragma once
// The submarine's battery tutorial. Least form: it ends at once and is never due.

#include "Tutors/Events/EventTutor.h"

#include <string>

class SubmarineBatteryTutor : public EventTutor {
public:
    SubmarineBatteryTutor() : EventTutor("sub_bat_tut") {}
    std::string ToString() const override { return "SubmarineBatteryTutor"; }
};
