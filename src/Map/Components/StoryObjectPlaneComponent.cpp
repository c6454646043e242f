/*
 * Keeps an alarm icon over the plane in step with the player's energy contracts and opens their
 * window on a tap. The contracts come from the user's map in UpdateByUserMapObject; the first
 * UpdateAfterContent spawns the icon and starts a check each second. Spawning is asynchronous, so
 * its result is accepted only while the component still wants it.
 */
#include "Map/Components/StoryObjectPlaneComponent.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/MapObject.h"
#include "Map/MapObjectAlarmIcon.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "User/EnergyContracts/UserMapEnergyContractsComponent.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"

#include "engine/core/FrameStreams.h"
#include "engine/scene/GameObject.h"

bool StoryObjectPlaneComponent::OnClick()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundAirPlane();
    }
    if (WindowsController* windows = Game::Windows()) {
        WindowsControllerExtension::OpenProcessEnergy(*windows);
    }
    return true;
}

void StoryObjectPlaneComponent::UpdateByUserMapObject(const ::UserMapObject& userMapObject)
{
    MapObjectAbstractComponent::UpdateByUserMapObject(userMapObject);
    // Null when the object belongs to no user map; AlarmChecker then answers false and the icon is
    // hidden.
    component = userMapObject.UserMap != nullptr
        ? userMapObject.UserMap->GetUserMapComponent<UserMapEnergyContractsComponent>()
        : nullptr;
}

void StoryObjectPlaneComponent::UpdateAfterContent()
{
    MapObjectAbstractComponent::UpdateAfterContent();
    // Content can be updated repeatedly, and the flag keeps that from starting a second timer.
    if (!_wasAlarmSpawned) {
        _wasAlarmSpawned = true;
        SpawnAlarm();
        engine::Handle<::MapObject> owner(MapObject);
        _checkAlarmSub = engine::FrameStreams::Interval(1.0f, [this, owner] {
            if (owner.IsAlive()) {
                CheckAlarm();
            }
        });
    }
    CheckAlarm();
}

void StoryObjectPlaneComponent::SpawnAlarm()
{
    // A spawn under way or a live icon is enough; another would put two icons on the plane.
    if (alarmPromise.has_value() || alarmIcon.IsAlive()) {
        return;
    }
    engine::Promise<void> spawn;
    // The stored copy marks the spawn as under way, and the same promise travels with the panel so
    // that Settle can judge the result.
    alarmPromise = spawn;
    engine::Handle<::MapObject> owner(MapObject);
    const std::weak_ptr<const bool> alive = _alive.Token();
    MapObjectPanels::Instance().SpawnAlarmPanel(*MapObject).Then(
        [this, owner, alive, spawn](const MapObjectPanels::Panel& bubble) {
            // The token is tested first because IsDestroyed reads this, which may be gone by now.
            // An unwanted panel has no owner and is destroyed here.
            if (alive.expired() || IsDestroyed() || !owner.IsAlive()) {
                if (bubble.IsAlive()) {
                    engine::Object::Destroy(bubble.Get());
                }
                return;
            }
            OnAlarmSpawned(bubble, spawn);
        });
}

void StoryObjectPlaneComponent::OnAlarmSpawned(const MapObjectPanels::Panel& bubble, const engine::Promise<void>& spawn)
{
    if (!MapObjectAlarmIcon::Settle(alarmPromise, spawn)) {
        if (bubble.IsAlive()) {
            engine::Object::Destroy(bubble.Get());
        }
        return;
    }
    // A tap on the icon acts like a tap on the plane. The check follows at once, so the icon does
    // not wait for the next tick to be shown or hidden.
    if (MapObjectAlarmIcon::Take(alarmIcon, _tapSub, bubble, {}, [this] { OnClick(); })) {
        CheckAlarm();
    }
}

void StoryObjectPlaneComponent::CheckAlarm()
{
    // Before the game has loaded the icon is left as it is; the timer tries again a second later.
    if (UserMapObject() == nullptr || !Game::IsLoaded.Value() || !alarmIcon.IsAlive()) {
        return;
    }
    StopStartAnim(AlarmChecker());
}

void StoryObjectPlaneComponent::StopStartAnim(bool start) { MapObjectAlarmIcon::SetShown(alarmIcon, start); }

bool StoryObjectPlaneComponent::AlarmChecker() const
{
    // One contract ready to start or one finished is enough to show the icon.
    return component != nullptr && (component->IsAnyContractCanStart() || component->IsAnyContractDone());
}

void StoryObjectPlaneComponent::Destroy()
{
    // The timer stops first, so no check runs while the icon and its pending spawn are being
    // closed.
    _checkAlarmSub.Dispose();
    MapObjectAlarmIcon::Close(alarmIcon, _tapSub, alarmPromise);
    MapObjectAbstractComponent::Destroy();
}
