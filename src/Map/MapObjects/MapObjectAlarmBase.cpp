/*
 * Keeps an alarm icon attached to a building and checks it on a timer. SpawnAlarm requests the
 * icon asynchronously and OnIconArrived takes it over; alarmPromise marks a request under way, so
 * that a tick does not start a second one. OnTick asks again when the icon has gone.
 */
#include "Map/MapObjects/MapObjectAlarmBase.h"

#include "Map/MapBase.h"
#include "Map/MapObjectAlarmIcon.h"

#include "engine/core/FrameStreams.h"
#include "engine/scene/GameObject.h"

MapObjectAlarmBase::SpawnPanelAction MapObjectAlarmBase::_spawnPanelAction() const
{
    return [](MapObject& building) { return MapObjectPanels::Instance().SpawnAlarmPanel(building); };
}

void MapObjectAlarmBase::Init(IsoCell size, IsoObjectContainer* container)
{
    MapObject::Init(size, container);
    SpawnAlarm();
    engine::Handle<MapObjectAlarmBase> self(this);
    // The interval is given in milliseconds and the stream takes seconds: 500 becomes 0.5.
    _checkTimer = engine::FrameStreams::Interval(_checkDeltaInMiliseconds() / 1000.0f, [self] {
        if (MapObjectAlarmBase* building = self.Get()) {
            building->OnTick();
        }
    });
}

void MapObjectAlarmBase::UpdateAfterContent()
{
    MapObject::UpdateAfterContent();
    CheckAlarm();
}

void MapObjectAlarmBase::SpawnAlarm()
{
    if (alarmPromise.has_value() || alarmIcon.IsAlive()) {
        return;
    }
    engine::Promise<void> spawn;
    // Stored before the request, since OnIconArrived needs it even if the panel comes at once.
    alarmPromise = spawn;
    engine::Handle<MapObjectAlarmBase> self(this);
    _spawnPanelAction()(*this).Then([self, spawn](const MapObjectPanels::Panel& icon) {
        if (MapObjectAlarmBase* building = self.Get(); building != nullptr && !building->Disposed) {
            building->OnIconArrived(icon, spawn);
        } else if (icon.IsAlive()) {
            engine::Object::Destroy(icon.Get());
        }
    });
}

void MapObjectAlarmBase::OnIconArrived(const MapObjectPanels::Panel& icon, engine::Promise<void> spawn)
{
    // An icon whose request is no longer accepted is destroyed, or it would be left without an
    // owner.
    if (!MapObjectAlarmIcon::Settle(alarmPromise, spawn)) {
        if (icon.IsAlive()) {
            engine::Object::Destroy(icon.Get());
        }
        return;
    }
    engine::Handle<MapObjectAlarmBase> self(this);
    // While the editor holds the touch, a tap on the icon is the editor's, not the building's.
    const bool came = MapObjectAlarmIcon::Take(alarmIcon, _tapSub, icon, alarmOffset(), [self] {
        MapObjectAlarmBase* building = self.Get();
        const MapBase* map = building != nullptr ? building->Container() : nullptr;
        if (building != nullptr && (map == nullptr || !map->IsEditorTouchActive())) {
            building->OnClick();
        }
    });
    if (came) {
        CheckAlarm();
    }
}

void MapObjectAlarmBase::CheckAlarm()
{
    if (UserMapObject != nullptr && !Disposed && alarmIcon.IsAlive()) {
        // The base check only hides the icon.
        StopStartAnim(false);
    }
}

void MapObjectAlarmBase::StopStartAnim(bool start) { MapObjectAlarmIcon::SetShown(alarmIcon, start); }

void MapObjectAlarmBase::RespawnAlarm()
{
    // Close comes first, because SpawnAlarm returns while an icon or a request exists.
    MapObjectAlarmIcon::Close(alarmIcon, _tapSub, alarmPromise);
    SpawnAlarm();
}

void MapObjectAlarmBase::OnTick()
{
    if (!alarmIcon.IsAlive() && !alarmPromise.has_value()) {
        SpawnAlarm();
    }
    CheckAlarm();
}

void MapObjectAlarmBase::OnDestroy()
{
    // Stopping the timer first keeps a tick from requesting a new icon after the close.
    _checkTimer.Dispose();
    MapObjectAlarmIcon::Close(alarmIcon, _tapSub, alarmPromise);
    MapObject::OnDestroy();
}
