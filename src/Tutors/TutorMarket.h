#pragma once
// The market's tutorial: the player waits by the roadside market under an
// alarm until the market screen opens.

#include "Tutors/TutorBuildingVisit.h"

class TutorMarket : public TutorBuildingVisit {
public:
    std::string ToString() const override { return "TutorMarket"; }

protected:
    const Visit& Row() const override;
    MapObject* FindBuilding(const MapHome& map) const override;
    bool WasShown() const override;
    void SaveShown() const override;
    bool IsEndingScreen(const AbstractWindow& screen) const override;
};
