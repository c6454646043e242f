#pragma once
// A goods storage on the home farm (silo, shed): its icon tells the owner that
// it can be upgraded, and a tap opens the storage, its upgrade, or the repair
// panel while it is still a ruin (level 1).

#include "Map/MapObjects/MapObjectAlarmBase.h"

class UserMapObjectStorage;

class MapObjectStorageBuilding : public MapObjectAlarmBase {
public:
    // The model when it is a storage, else none.
    UserMapObjectStorage* Storage() const;
    int LevelId() const;

    bool IsBuilt() const override;
    void CheckAlarm() override;
    void OnClick() override;
    void PlaySoundOnClick() override;

protected:
    bool HasAlarmGuard() const { return UserMapObject != nullptr && !Disposed && alarmIcon.IsAlive(); }
    // The upgrade screen while it can be upgraded, else the storage screen.
    void OpenStorageScreen() const;
};
