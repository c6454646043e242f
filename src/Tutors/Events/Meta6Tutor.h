#pragma once
// The sixth meta event's introduction, in stages. Least form: see StageEventTutor.

#include "Tutors/Events/StageEventTutor.h"

#include <string>
#include <string_view>

class Meta6Tutor : public StageEventTutor {
public:
    static constexpr std::string_view KEY = "meta6_tutor";

    Meta6Tutor() : StageEventTutor(std::string(KEY)) {}
    std::string ToString() const override { return "Meta6Tutor"; }
};
