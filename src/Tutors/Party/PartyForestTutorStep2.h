#pragma once
// The party forest tutorial's first step: the first tool on the grass at
// (2, 1), with a line that stays until the grass is cleared.

#include "Tutors/StepsTutor/ComplexTutorStep.h"

#include <memory>

class PartyForestStartTutor;
class PartyForestTutorSecatorStepDrop;

class PartyForestTutorStep2 : public ComplexTutorStep {
public:
    static constexpr int COLUMN = 2;
    static constexpr int ROW = 1;
    static constexpr const char* LINE = "pforest_tut_clear";

    explicit PartyForestTutorStep2(PartyForestStartTutor& tutor);
    ~PartyForestTutorStep2() override;

    engine::Promise<void> Run() override;

protected:
    void Dispose() override;

private:
    PartyForestStartTutor& Forest() const;

    std::unique_ptr<PartyForestTutorSecatorStepDrop> _clearing;
};
