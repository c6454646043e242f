/*
 * Runs the life of one bubble: asks for it, places it, shows or hides it on a timer, reacts to a
 * tap and takes it down. alarmPromise marks a request under way and alarmIcon the bubble that
 * came, and SpawnAlarm does nothing while either is there, so requests do not pile up. The answer
 * may come late, so its callback tests the owner before it touches the component.
 */
#include "Map/Components/MapObjectAlarmBaseComponent.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Map/MapObjectAlarmIcon.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"

#include "engine/core/FrameStreams.h"
#include "engine/scene/GameObject.h"

#include <utility>

void MapObjectAlarmBaseComponent::Init(std::optional<engine::Vector2> offset, Checker checker, SpawnPanelAction spawnPanelAction)
{
    _alarmOffset = offset;
    AlarmChecker = std::move(checker);
    _spawnPanelAction = std::move(spawnPanelAction);
    SpawnAlarm();
    engine::Handle<::MapObject> owner(MapObject);
    // The division turns milliseconds into seconds, so the default 1000 gives 1.0. The value is
    // read once here; a different result from the virtual method later does not change a running
    // timer.
    _checkAlarmSub = engine::FrameStreams::Interval(_checkDeltaInMiliseconds() / 1000.0f, [this, owner] {
        if (owner.IsAlive()) {
            OnTick();
        }
    });
}

void MapObjectAlarmBaseComponent::SpawnAlarm()
{
    if (alarmPromise.has_value() || alarmIcon.IsAlive()) {
        return;
    }
    engine::Promise<void> spawn;
    alarmPromise = spawn;
    engine::Handle<::MapObject> owner(MapObject);
    SpawnPanel().Then([this, owner, spawn](const MapObjectPanels::Panel& bubble) {
        if (!IsListedOn(owner, this) || !MapObjectAlarmIcon::Settle(alarmPromise, spawn)) {
            if (bubble.IsAlive()) {
                engine::Object::Destroy(bubble.Get());
            }
            return;
        }
        if (MapObjectAlarmIcon::Take(alarmIcon, _tapSub, bubble, alarmOffset(), [this] { OnAlarmTap(); })) {
            CheckAlarm();
        }
    });
}

engine::Promise<MapObjectPanels::Panel> MapObjectAlarmBaseComponent::SpawnPanel() const
{
    return _spawnPanelAction ? _spawnPanelAction(*MapObject) : MapObjectPanels::Instance().SpawnAlarmPanel(*MapObject);
}

void MapObjectAlarmBaseComponent::RespawnAlarm()
{
    // Close has to come first, because SpawnAlarm returns early while a bubble or a request is
    // held.
    MapObjectAlarmIcon::Close(alarmIcon, _tapSub, alarmPromise);
    SpawnAlarm();
}

void MapObjectAlarmBaseComponent::CheckAlarm()
{
    // The bubble stays as it is until the model, the loaded game and the bubble are all there.
    // After that, a missing checker counts as false and hides it.
    if (UserMapObject() == nullptr || !Game::IsLoaded.Value() || !alarmIcon.IsAlive()) {
        return;
    }
    StopStartAnim(AlarmChecker && AlarmChecker());
}

void MapObjectAlarmBaseComponent::StopStartAnim(bool start) { MapObjectAlarmIcon::SetShown(alarmIcon, start); }

bool MapObjectAlarmBaseComponent::IsListedOn(
    const engine::Handle<::MapObject>& owner, const MapObjectAlarmBaseComponent* component)
{
    return owner.IsAlive() && owner->ListsMapComponent(component);
}

void MapObjectAlarmBaseComponent::OnTick()
{
    // A bubble that failed to come is asked for again once it is wanted.
    if (!alarmIcon.IsAlive() && !alarmPromise.has_value() && AlarmChecker && AlarmChecker()) {
        SpawnAlarm();
    }
    CheckAlarm();
}

bool MapObjectAlarmBaseComponent::IsEditing() const
{
    const MapBase* map = Map();
    return map != nullptr && map->IsEditorTouchActive();
}

void MapObjectAlarmBaseComponent::OnAlarmTap()
{
    if (IsEditing()) {
        return;
    }
    ::UserMapObject* model = UserMapObject();
    // The build shortcut is for the owner's own building while it is under construction; in the
    // other cases the tap acts as a click on the object itself.
    if (model == nullptr || model->UserMap == nullptr || !model->UserMap->IsOwnerCurrent() || !model->IsUnderConstruction()) {
        MapObject->OnClick();
        return;
    }
    SpeedUpOrOpenBuild("MapObject.MapObjectAlarmBaseComponent Click");
}

void MapObjectAlarmBaseComponent::SpeedUpOrOpenBuild(std::string_view reason)
{
    // Closing windows can run other code, so the model is read again through this handle
    // afterwards and the component itself is not used after that call.
    engine::Handle<::MapObject> owner(MapObject);
    if (WindowsController* windows = Game::Windows()) {
        windows->CloseAllScreensPromise(reason).Done();
    }
    const ::UserMapObject* model = owner.IsAlive() ? owner->UserMapObject.get() : nullptr;
    if (model == nullptr) {
        return;
    }
    // With 0 left the build is finished at once; with 30 left the build panel opens instead.
    if (model->BuildTimeLeft() <= 0) {
        owner->SpeedUpBuild();
    } else {
        MapObjectPanels::Instance().OpenVariablePanel(*owner, "BuildingBuildNew");
    }
}

void MapObjectAlarmBaseComponent::Destroy()
{
    // The timer stops first, so no tick can ask for a new bubble once the old one is closed.
    _checkAlarmSub.Dispose();
    MapObjectAlarmIcon::Close(alarmIcon, _tapSub, alarmPromise);
    MapObjectAbstractComponent::Destroy();
}
