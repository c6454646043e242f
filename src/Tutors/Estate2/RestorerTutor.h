#pragma once
// The estate restorer's arrival, one saved step: his car drives onto the farm,
// the restorer appears and strolls, and his orders window opens under his
// first line. Until it has run the restorer and his car stay hidden.

#include "Tutors/StepsTutor/ComplexTutor.h"

#include <string>

class RestorerTutor : public ComplexTutor {
public:
    static constexpr const char* TUTOR_KEY = "estate2_restorer_tutor";
    static constexpr int STEPS_COUNT = 1;

    static bool WasTutor();
    // Not shown, on the own farm.
    static bool NeedTutor();

    std::string TutorKey() const override { return TUTOR_KEY; }
    int StepsCount() const override { return STEPS_COUNT; }
    std::vector<std::unique_ptr<ComplexTutorStep>> StepsFactory() override;
    engine::Promise<void> Init() override { return engine::Promise<void>::Resolved(); }
    std::string ToString() const override { return "RestorerTutor"; }
};
