#pragma once
// The party forest tutorial's second step: the third tool on (2, 4), under a
// line that stays until the tool has been applied.

#include "Tutors/StepsTutor/ComplexTutorStep.h"

#include <memory>

class PartyForestStartTutor;
class PartyForestTutorStepUseBoost;

class PartyForestTutorStep4 : public ComplexTutorStep {
public:
    static constexpr int COLUMN = 2;
    static constexpr int ROW = 4;
    static constexpr int TOOL = 2;
    static constexpr const char* LINE = "pforest_tut_candy";

    explicit PartyForestTutorStep4(PartyForestStartTutor& tutor);
    ~PartyForestTutorStep4() override;

    engine::Promise<void> Run() override;

protected:
    void Dispose() override;

private:
    PartyForestStartTutor& Forest() const;

    std::unique_ptr<PartyForestTutorStepUseBoost> _toolStep;
};
