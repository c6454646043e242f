/*
 * Sends a tap on the zoo bus to the owner's zoo once owner, level and availability allow it, and
 * keeps one of two art variants in the loaded content. The alarm check passes the zoo's need on to
 * the icon animation and does nothing while no icon is alive.
 */
#include "Map/MapObjects/MapObjectZooCar.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/MapObjects/MapObjectFeatures.h"
#include "Map/MapObjects/MapObjectWindows.h"
#include "Static/Settings.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include "engine/scene/GameObject.h"

bool MapObjectZooCar::IsSimpleAnimation() { return Game::IsSimpleProductions; }

bool MapObjectZooCar::IsNeedAlarm() const
{
    return UserMapObject != nullptr && MapObjectFeatures::Instance().IsNeedZooAlarm(*UserMapObject);
}

void MapObjectZooCar::CheckAlarm()
{
    if (UserMapObject != nullptr && !Disposed && alarmIcon.IsAlive()) {
        StopStartAnim(IsNeedAlarm());
    }
}

void MapObjectZooCar::UpdateAfterContent()
{
    MapObjectAlarmBase::UpdateAfterContent();
    engine::GameObject* content = Content();
    workGameObject = content != nullptr ? content->Find(WORK_GAME_OBJECT) : nullptr;
    idleGameObject = content != nullptr ? content->Find(IDLE_GAME_OBJECT) : nullptr;
    // The references let the steps below serve both settings: with simple animations idle is shown
    // and work destroyed, otherwise the reverse. Missing content leaves both handles empty, and
    // both steps are skipped.
    engine::Handle<engine::GameObject>& shown = IsSimpleAnimation() ? idleGameObject : workGameObject;
    engine::Handle<engine::GameObject>& gone = IsSimpleAnimation() ? workGameObject : idleGameObject;
    if (shown.IsAlive()) {
        shown->SetActive(true);
    }
    if (gone.IsAlive()) {
        engine::Object::Destroy(gone.Get());
        gone = {};
    }
}

void MapObjectZooCar::OnClick()
{
    MapObject::OnClick();
    if (MapObjectFeatures::IsOwnerFake(*this)) {
        return;
    }
    // Reaching the required level is enough: with a need of 10, level 9 opens the window and level
    // 10 goes on.
    if (MapObjectFeatures::PlayerLevel() < MapObjectFeatures::NeedLevel(&Settings::LEVEL_NEED_STORY_ISLANDS)) {
        MapObjectWindows::Instance().Open("NeedLevelWindow.OfZoo");
        return;
    }
    if (!MapObjectFeatures::Instance().IsZooAvailable(MapObjectFeatures::IsOwnerCurrent(*this))) {
        return;
    }
    // The uid is copied before the windows close, so the callback does not depend on this object
    // still existing.
    const std::string owner = MapObjectFeatures::OwnerUid(*this);
    WindowsController* windows = Game::Windows();
    engine::Promise<void> closed = windows != nullptr ? windows->CloseAllScreensPromise("ZooCarClick", false)
                                                      : engine::Promise<void>::Resolved();
    closed.Then([owner] { MapObjectFeatures::Instance().GoToUserZoo(owner); });
}

void MapObjectZooCar::PlaySoundOnClick()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundClick();
    }
}
