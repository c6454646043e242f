#pragma once
// The circus event's tutorial. Least form: it ends at once and is never due.

#include "Tutors/Events/EventTutor.h"

#include <string>
#include <string_view>

class CircusTutor : public EventTutor {
public:
    static constexpr std::string_view KEY = "circus_tut";

    CircusTutor() : EventTutor(std::string(KEY)) {}
    std::string ToString() const override { return "CircusTutor"; }
};
