#pragma once
// The airship's two stages; its flag is written by the airship window's own tutorial, never here.

#include "Tutors/TutorBuildingStages.h"

#include <string>

class TutorAirshipBuild : public TutorBuildingStages {
public:
    TutorAirshipBuild();

    std::string ToString() const override { return "TutorAirshipBuild"; }
    void AirshipTutor() { Stage1(); }
    void AirshipTutor2() { Stage2(); }

protected:
    MapObject* FindBuilding(const MapBase& map) const override;
};
