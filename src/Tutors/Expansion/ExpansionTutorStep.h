#pragma once
// What the expansion tutorial's steps share: their tutor, and the guard
// before each one's work (away from the own farm the step fails; with nothing
// left to buy it counts as done).

#include "Tutors/StepsTutor/ComplexTutorStep.h"

#include <optional>

class ExpansionTutor;

class ExpansionTutorStep : public ComplexTutorStep {
public:
    explicit ExpansionTutorStep(ExpansionTutor& tutor);

    ExpansionTutor& Tutor() const { return _tutor; }

protected:
    // Rejected or resolved when the guard ends the step; none when the step's work may run.
    static std::optional<engine::Promise<void>> Guard();

private:
    ExpansionTutor& _tutor;
};
