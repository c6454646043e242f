#pragma once
// The base of buildings with an alarm icon over their art: the icon is spawned
// once, placed, taps the building when tapped, and is shown or hidden by the
// kind's check once a second and after each content update.

#include "Map/MapObject.h"
#include "Map/MapObjectPanels.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Vector.h"

#include <functional>
#include <optional>

class MapObjectAlarmBase : public MapObject {
public:
    using SpawnPanelAction = std::function<engine::Promise<MapObjectPanels::Panel>(MapObject&)>;

    MapObjectPanels::Panel alarmIcon;
    std::optional<engine::Promise<void>> alarmPromise;

    virtual engine::Vector2 alarmOffset() const { return {}; }
    virtual SpawnPanelAction _spawnPanelAction() const;
    virtual float _checkDeltaInMiliseconds() const { return 1000; }
    // Unless an icon exists or is being spawned.
    virtual void SpawnAlarm();
    // Kinds show or hide the icon by their own condition; the base hides it.
    virtual void CheckAlarm();
    virtual void StopStartAnim(bool start);
    void RespawnAlarm();

    void Init(IsoCell size, IsoObjectContainer* container) override;
    void UpdateAfterContent() override;

protected:
    void OnDestroy() override;

private:
    void OnIconArrived(const MapObjectPanels::Panel& icon, engine::Promise<void> spawn);
    void OnTick();

    engine::Disposable _checkTimer;
    engine::Disposable _tapSub;
};
