#pragma once
// The railway station's tutorial: the player waits by the station until the
// train order screen opens, or the purchase window of the train.

#include "Tutors/TutorBuildingVisit.h"

class TutorTrain : public TutorBuildingVisit {
public:
    std::string ToString() const override { return "TutorTrain"; }

protected:
    const Visit& Row() const override;
    MapObject* FindBuilding(const MapHome& map) const override;
    bool WasShown() const override;
    void SaveShown() const override;
    bool IsEndingScreen(const AbstractWindow& screen) const override;
};
