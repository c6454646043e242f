#pragma once
// The beagle of a story island: the island's beagle component moves it and
// sets its movement logic. An alarm bubble over it takes taps too; a tap goes
// on to the island's chest when one lies on the map.

#include "Map/MapObject.h"
#include "Map/MapObjects/BeagleDogActions.h"
#include "Map/MapObjectPanels.h"

#include "engine/core/Disposable.h"

#include <string>

class BeagleMoveLogic;
class MapObjectBeagleComponent;
class UserMapObjectBeagleComponent;

class BeagleIsland : public MapObject {
public:
    static constexpr float RUN_SPEED = 120.0f;
    static constexpr float WALK_SPEED = 10.0f;
    static constexpr int PATH_TO_TP = 7;
    // How far the alarm bubble sits above its place, in world units.
    static constexpr float ALARM_RAISE = 0.5f;

    // The island dog carries no beagle character component: none.
    MapObjectBeagleComponent* BeagleComponent() const;
    ::UserMapObjectBeagleComponent* UserMapObjectBeagleComponent() const;
    // The own movement logic when it is exactly a beagle's, else none.
    ::BeagleMoveLogic* BeagleMoveLogic() const;
    const MapObjectPanels::Panel& AlarmPanel() const { return _alarm; }

    void Init(IsoCell size, IsoObjectContainer* container) override;
    void OnClick() override;

    engine::Promise<void> RunTo(const IsoObject& target);
    engine::Promise<void> DigTo(IsoCell cell);
    engine::Promise<void> StayAnim();
    void ShowDialogue(const std::string& text, float time) { _actions.ShowDialogue(*this, text, time); }
    void DestroyBubble() { _actions.DestroyBubble(); }
    bool IsBubbleShown() const { return _actions.IsBubbleShown(); }

protected:
    void OnDestroy() override;

private:
    void OnAlarmCame(const MapObjectPanels::Panel& panel);

    BeagleDogActions _actions;
    MapObjectPanels::Panel _alarm;
    engine::Disposable _alarmTap;
    AliveGuard _alive;
};
