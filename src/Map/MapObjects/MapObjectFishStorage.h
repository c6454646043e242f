#pragma once
// The fish storage on the home farm: a build bubble invites the player to buy
// it while it is at level 1, and from level 2 on an alarm icon shows while it
// can be upgraded. A tap opens the purchase, the storage or its upgrade.

#include "Map/MapObjects/MapObjectStorageBuilding.h"

class UserMapObjectFishStorage;

class MapObjectFishStorage : public MapObjectStorageBuilding {
public:
    // The model when it is a fish storage, else none.
    ::UserMapObjectFishStorage* UserMapObjectFishStorage() const;
    engine::Vector2 alarmOffset() const override { return _alarmOffset; }
    MapObjectAlarmBase::SpawnPanelAction _spawnPanelAction() const override;
    // Once the content has loaded: the build bubble at level 1, else the alarm panel.
    static engine::Promise<MapObjectPanels::Panel> SpawnPanelAction(MapObject& mapObject);

    void CheckAlarm() override;
    void OnClick() override;
    bool Upgrade() override;

private:
    engine::Vector2 _alarmOffset{0.4f, 0.7f};
};
