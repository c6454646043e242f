#pragma once
// Moves the camera onto the expansion the tutorial chose.

#include "Tutors/Expansion/ExpansionTutorStep.h"

class ExpansionTutorStep2 : public ExpansionTutorStep {
public:
    using ExpansionTutorStep::ExpansionTutorStep;

    engine::Promise<void> Run() override;
};
