#pragma once
// The animal upgrader's two stages; its window is the training base.

#include "Tutors/TutorBuildingStages.h"

#include <string>

class TutorAnimalUpgrader : public TutorBuildingStages {
public:
    TutorAnimalUpgrader();

    std::string ToString() const override { return "TutorAnimalUpgrader"; }
    void UpgraderTutor() { Stage1(); }
    void UpgraderTutor2() { Stage2(); }
    // Ends stage 2 from outside, when the training base opens another way.
    void CloseTutor2();

protected:
    MapObject* FindBuilding(const MapBase& map) const override;
    // The upgraded upgrader may bring the clothing-bonus tutorial: the start check runs for it.
    void AfterStage2() override;
};
