#pragma once
// The general house of the home farm: its icon shows while the player has an
// achievement prize to collect, and a tap opens the achievements, or the
// repair panel while the house is still a ruin (level 1).

#include "Map/MapObjects/MapObjectAlarmBase.h"

class MapObjectHome : public MapObjectAlarmBase {
public:
    engine::Vector2 alarmOffset() const override { return _alarmOffset; }
    void CheckAlarm() override;
    void OnClick() override;
    void PlaySoundOnClick() override;

private:
    engine::Vector2 _alarmOffset{0.6f, 0.2f};
};
