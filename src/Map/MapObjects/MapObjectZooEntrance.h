#pragma once
// The zoo gate: on the farm it leads into the owner's zoo, in the zoo back to
// the owner's farm. Its icon shows while the zoo needs attention, and the
// first meta event can point at it with a tutorial hand.

#include "Map/MapObjects/MapObjectAlarmBase.h"
#include "Map/MapObjects/MapObjectTutorHandHolder.h"

#include <optional>

class MapObjectZooEntrance : public MapObjectAlarmBase, public MapObjectTutorHandHolder {
public:
    float _checkDeltaInMiliseconds() const override { return 10000; }

    bool IsNeedAlarm() const;
    void CheckAlarm() override;
    void Init(IsoCell size, IsoObjectContainer* container) override;
    void OnClick() override;
    // The camera onto the gate at the map's default zoom.
    engine::Promise<void> GetFocused() { return FocusOn(*this); }
    // One hand at a time; with a duration it closes after that many seconds.
    void CreateTutorHand(std::optional<float> duration = std::nullopt) { CreateTutorHandOver(*this, duration); }

private:
    bool IsZooMap() const;
    void GoToZoo() const;
    void OnFarmClick() const;
};
