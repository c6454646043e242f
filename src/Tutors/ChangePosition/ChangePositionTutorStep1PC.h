#pragma once
// The change-position tutorial's first step: on the own farm it reports the
// start ("tut_pos" "start"); elsewhere it fails and nothing is counted.

#include "Tutors/StepsTutor/ComplexTutorStep.h"

class ChangePositionTutorStep1PC : public ComplexTutorStep {
public:
    using ComplexTutorStep::ComplexTutorStep;

    engine::Promise<void> Run() override;
};
