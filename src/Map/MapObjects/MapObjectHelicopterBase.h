#pragma once
// The helicopter base, from which the player serves the estate orders: it
// holds the helicopter, shows an alarm icon while the estate orders need the
// player, and a tap (on the base, its icon or the helicopter) opens them
// through the HUD's helicopter button.

#include "Events/UserEvents.h"
#include "Map/MapObject.h"
#include "Map/MapObjectPanels.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Vector.h"
#include "engine/scene/Handle.h"

#include <optional>

class MapObjectHelicopter;

class MapObjectHelicopterBase : public MapObject {
public:
    engine::Handle<MapObjectHelicopter> Helicopter;
    MapObjectPanels::Panel alarmIcon;
    std::optional<engine::Promise<void>> alarmPromise;

    engine::Vector2 alarmOffset() const { return {0.5f, 0.1f}; }

    void Init(IsoCell size, IsoObjectContainer* container) override;
    // Resolves with none when the base already has its helicopter.
    engine::Promise<engine::Handle<engine::GameObject>> CheckHelicopter();
    void CheckAlarm();
    void SpawnAlarm();
    void StopStartAnim(bool start);
    void UpdateByUserMapObject(
        std::shared_ptr<::UserMapObject> userMapObject, bool changeContainerPosition, bool needRender) override;
    void OnEstateOrdersUpdated(const UserEvents::EstateOrdersUpdated& event);
    void OnClick() override;
    void ShowWindow();

protected:
    void OnDestroy() override;

private:
    bool IsOwnerCurrent() const;
    void OnIconArrived(const MapObjectPanels::Panel& icon);

    engine::Disposable _tapSub;
    bool _listening = false;
};
