#pragma once
// Teaches the purchase of a farm expansion in three saved steps: wait for an
// expansion ticket, show the nearest expansion still to buy, then point at it
// until its purchase window opens and at that window's buy button.

#include "Tutors/StepsTutor/ComplexTutor.h"

#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"

#include <string>

class MapHome;
class MapHomeExpansion;
class TutorHand;

class ExpansionTutor : public ComplexTutor {
public:
    static constexpr const char* TUTOR_KEY = "expansion_tutor";
    static constexpr int STEPS_COUNT = 3;

    ExpansionTutor();

    static bool WasTutor();
    // Not shown, on the own farm, and expansions are open at the player's level.
    static bool NeedTutor();

    std::string TutorKey() const override { return TUTOR_KEY; }
    int StepsCount() const override { return STEPS_COUNT; }
    std::vector<std::unique_ptr<ComplexTutorStep>> StepsFactory() override;
    bool NeedCutscene() const override { return false; }
    engine::Promise<void> Init() override { return engine::Promise<void>::Resolved(); }
    std::string ToString() const override { return "ExpansionTutor"; }

    static MapHome* Home();
    static bool HaveExpansionsToBuy();
    // Chosen once, and again only when the chosen one has gone.
    MapHomeExpansion* Expansion();
    engine::Vector3 ExpansionPos();

    const engine::Vector3 AnchorPoint;
    engine::Handle<::TutorHand> TutorHand;

private:
    void GetExpansionData();

    engine::Vector3 _expansionPos;
    engine::Handle<MapHomeExpansion> _expansion;
};
