#pragma once
// The plane of a story island: a tap opens the energy contracts, and its alarm
// bubble shows while some energy contract can start or is done.

#include "Map/Components/MapObjectAbstractComponent.h"
#include "Map/MapObjectPanels.h"
#include "Network/Sockets/AliveGuard.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"

#include <optional>

class UserMapEnergyContractsComponent;

class StoryObjectPlaneComponent : public MapObjectAbstractComponent {
public:
    bool OnClick() override;
    void UpdateByUserMapObject(const ::UserMapObject& userMapObject) override;
    void Destroy() override;
    // The bubble and its one-second check start with the first content.
    void UpdateAfterContent() override;

    virtual void SpawnAlarm();
    virtual void CheckAlarm();
    virtual void StopStartAnim(bool start);

    bool AlarmChecker() const;

    UserMapEnergyContractsComponent* component = nullptr;
    MapObjectPanels::Panel alarmIcon;
    std::optional<engine::Promise<void>> alarmPromise;

private:
    void OnAlarmSpawned(const MapObjectPanels::Panel& bubble, const engine::Promise<void>& spawn);

    engine::Disposable _checkAlarmSub;
    engine::Disposable _tapSub;
    bool _wasAlarmSpawned = false;
    AliveGuard _alive;
};
