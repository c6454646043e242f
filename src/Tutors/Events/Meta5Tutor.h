#pragma once
// The fifth meta event's introduction, in stages. Least form: see StageEventTutor.

#include "Tutors/Events/StageEventTutor.h"

#include <string>
#include <string_view>

class Meta5Tutor : public StageEventTutor {
public:
    static constexpr std::string_view KEY = "meta5_tutor";

    Meta5Tutor() : StageEventTutor(std::string(KEY)) {}
    std::string ToString() const override { return "Meta5Tutor"; }
};
