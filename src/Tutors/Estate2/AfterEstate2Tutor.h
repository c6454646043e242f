#pragma once
// After the first reward of the second estate's pass, one saved step: the
// estate postman stops, says one line and opens his panel.

#include "Tutors/StepsTutor/ComplexTutor.h"

#include <string>

class AfterEstate2Tutor : public ComplexTutor {
public:
    static constexpr const char* TUTOR_KEY = "es2_in";
    static constexpr int STEPS_COUNT = 1;

    static bool WasTutor();
    // Not shown, on the own farm, once the pass has a rewarded threshold.
    static bool NeedTutor();
    // False without second-estate data or without its pass.
    static bool AnyThresholdRewarded();

    std::string TutorKey() const override { return TUTOR_KEY; }
    int StepsCount() const override { return STEPS_COUNT; }
    std::vector<std::unique_ptr<ComplexTutorStep>> StepsFactory() override;
    // Rejected without a home map holding the estate postman.
    engine::Promise<void> Init() override;
    std::string ToString() const override { return "AfterEstate2Tutor"; }
};
