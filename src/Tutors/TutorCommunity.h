/*
 * Presents TutorBuildingStages under a fixed name, with one entry point for each stage that simply
 * forwards to the base class.
 */
#pragma once
// The community building's two stages.

#include "Tutors/TutorBuildingStages.h"

#include <string>

class TutorCommunity : public TutorBuildingStages {
public:
    TutorCommunity();

    std::string ToString() const override { return "TutorCommunity"; }
    void CommunityTutor() { Stage1(); }
    void CommunityTutor2() { Stage2(); }

protected:
    MapObject* FindBuilding(const MapBase& map) const override;
};
