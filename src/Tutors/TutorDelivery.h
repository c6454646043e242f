#pragma once
// The delivery car's tutorial: the player waits by the car stand under an
// alarm until one of the delivery windows opens; right after a level-up the
// car drives in once.

#include "Tutors/TutorBuildingVisit.h"

class TutorDelivery : public TutorBuildingVisit {
public:
    static constexpr const char* ALARM_MODEL_ID = "delivery_1";

    explicit TutorDelivery(bool afterLevelUp) : _afterLevelUp(afterLevelUp) {}

    std::string ToString() const override { return "TutorDelivery"; }

protected:
    const Visit& Row() const override;
    MapObject* FindBuilding(const MapHome& map) const override;
    bool WasShown() const override;
    void SaveShown() const override;
    bool IsEndingScreen(const AbstractWindow& screen) const override;
    MapObject* AlarmTarget(const MapHome& map) const override;
    // The car stand's own click picks the delivery window, also in the editor.
    void OnAlarmClick() override;
    void AfterAlarmRequested(MapHome& map) override;

private:
    bool _afterLevelUp;
};
