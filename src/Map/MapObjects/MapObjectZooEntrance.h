#pragma once
// The zoo gate: on the farm it leads into the owner's zoo, in the zoo back to
// the owner's farm. Its icon shows while the zoo needs attention, and the
// first meta event can point at it with a tutorial hand.

#include "Map/MapObjects/MapObjectAlarmBase.h"

#include "engine/scene/Handle.h"

#include <optional>

namespace engine {
class GameObject;
}

class MapObjectZooEntrance : public MapObjectAlarmBase {
public:
    bool tutorHandLoading = false;
    engine::Handle<engine::GameObject> tutorHand;

    float _checkDeltaInMiliseconds() const override { return 10000; }

    bool IsNeedAlarm() const;
    void CheckAlarm() override;
    void Init(IsoCell size, IsoObjectContainer* container) override;
    void OnClick() override;
    void CloseTutorHand();
    // The camera onto the gate at the map's default zoom.
    engine::Promise<void> GetFocused();
    // One hand at a time; with a duration it closes after that many seconds.
    void CreateTutorHand(std::optional<float> duration = std::nullopt);

private:
    bool IsZooMap() const;
    void GoToZoo() const;
    void OnFarmClick() const;
};
