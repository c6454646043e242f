#pragma once
// The workers house of the home farm, whose level gives the farm its workers:
// a tap opens the workers window, a bubble shows while its upgrade is within
// reach, and productions that lack workers lead the player to it.

#include "Map/MapObject.h"
#include "Map/MapObjectPanels.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Vector.h"

#include <optional>

class MapObjectWorkersHouse : public MapObject {
public:
    // The upgrade bubble; absent once destroyed.
    MapObjectPanels::Panel _alarmIcon;
    // Pending while a bubble is being spawned.
    std::optional<engine::Promise<void>> _alarmPromise;
    engine::Vector2 _alarmOffset{0.5f, 0.1f};

    void Init(IsoCell size, IsoObjectContainer* container) override;
    void OnClick() override;
    void UpdateByUserMapObject(
        std::shared_ptr<::UserMapObject> userMapObject, bool changeContainerPosition, bool needRender) override;
    virtual void SpawnAlarm();

    bool NeedAlarm() const;
    void CheckAlarm();

    // Leads the player to the workers house that `userMapObject`'s production
    // needs: the need-workers window, then the camera on the house and its
    // workers window, or the shop when the house is still to be bought.
    static void ShowNeedWorkers(const ::UserMapObject& userMapObject);

protected:
    void OnDestroy() override;

private:
    bool IsSpawning() const { return _alarmPromise.has_value() && _alarmPromise->IsPending(); }
    void OnAlarmArrived(const MapObjectPanels::Panel& panel);

    engine::Disposable _userUpdated;
    engine::Disposable _dropFinished;
    engine::Disposable _tapSub;
};
