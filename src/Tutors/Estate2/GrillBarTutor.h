#pragma once
// The grill bar, one saved step: the shop at the grill bar while it is only
// in the store, a hand on it until the player taps it, and one line of its
// cook over the grill bar window.

#include "Tutors/StepsTutor/ComplexTutor.h"

#include <string>

class MapObjectGrillBar;

class GrillBarTutor : public ComplexTutor {
public:
    static constexpr const char* TUTOR_KEY = "es_gb";
    static constexpr int STEPS_COUNT = 1;
    static constexpr const char* GRILL_BAR_MODEL_ID = "grillbar";

    static bool WasTutor();
    // Not shown, on the own farm, with a grill bar on it or in the store of unplaced objects.
    static bool NeedTutor();

    std::string TutorKey() const override { return TUTOR_KEY; }
    int StepsCount() const override { return STEPS_COUNT; }
    std::vector<std::unique_ptr<ComplexTutorStep>> StepsFactory() override;
    engine::Promise<void> Init() override { return engine::Promise<void>::Resolved(); }
    std::string ToString() const override { return "GrillBarTutor"; }

    // The current map's first grill bar, looked up on every read.
    static MapObjectGrillBar* GrillBar();
};
