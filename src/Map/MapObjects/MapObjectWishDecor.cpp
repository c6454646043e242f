/*
 * Keeps the building's icon and looping clip in step with the state of its user decor. Update
 * events and the first look after loading both end in OnWishDecorUpdated, which stores the state
 * in _lastState before the alarm check and the clip choice read it. Icons arrive asynchronously,
 * so _alarmPromise marks a spawn in flight and holds back further checks until OnIconArrived
 * resolves it and checks again. The loading and spawning callbacks hold a handle and test it,
 * since the object may be gone by then.
 */
#include "Map/MapObjects/MapObjectWishDecor.h"

#include "Events/EventController.h"
#include "Game.h"
#include "Map/MapBase.h"
#include "Map/MapObjectAlarmIcon.h"
#include "Map/MapObjectWishes.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Map/UserMapObjectWishDecor.h"
#include "Utils/AnimationController/AbstractAnimationController.h"

#include "engine/scene/GameObject.h"

::UserMapObjectWishDecor* MapObjectWishDecor::UserMapObjectWishDecor() const
{
    return dynamic_cast<::UserMapObjectWishDecor*>(UserMapObject.get());
}

std::shared_ptr<UserWishDecor> MapObjectWishDecor::Decor() const
{
    // The lookup waits for the model, but its result is kept even when it is null, so a decor
    // missing at the first look is not searched for again.
    if (!_decorLooked && UserMapObject != nullptr) {
        _decor = MapObjectWishes::Instance().GetByUserMapObject(*UserMapObject);
        _decorLooked = true;
    }
    return _decor;
}

void MapObjectWishDecor::Init(IsoCell size, IsoObjectContainer* container)
{
    MapObject::Init(size, container);
    // _listening keeps a second Init from adding the listener twice; RemoveListeners clears it.
    if (EventController::Instance() != nullptr && !_listening) {
        EventController::AddListener(EventController::EventDelegate<UserEvents::WishDecorUpdated>(
            this, &MapObjectWishDecor::OnWishDecorEvent));
        _listening = true;
    }
    engine::Handle<MapObjectWishDecor> self(this);
    LoadContentPromise.Then([self] {
        if (MapObjectWishDecor* decor = self.Get()) {
            decor->OnWishDecorUpdated(nullptr);
        }
    });
}

bool MapObjectWishDecor::IsAbout(const UserEvents::WishDecorUpdated* event) const
{
    const auto decor = Decor();
    return decor != nullptr && (event == nullptr || event->Decor == decor);
}

void MapObjectWishDecor::OnWishDecorUpdated(const UserEvents::WishDecorUpdated* event)
{
    // Repeated events for one state stop here, so they restart neither icon nor clip. IsAbout
    // comes first because it also rules out a null Decor(), which the state comparison
    // dereferences.
    if (!IsAbout(event) || Decor()->State == _lastState) {
        return;
    }
    _lastState = Decor()->State;
    CheckAlarm();
    if (!PlaysWorkClip()) {
        return;
    }
    // Going from CanChooseGift to CanGetGift changes the icon but yields "idle" both times, so the
    // running clip is not restarted.
    const std::string clip = _lastState == WishDecorState::Normal ? "work" : "idle";
    if (clip != _lastWorkClip) {
        _lastWorkClip = clip;
        PlayLooped(clip);
    }
}

void MapObjectWishDecor::PlayLooped(const std::string& clip)
{
    engine::Handle<MapObjectWishDecor> self(this);
    LoadContentPromise.Then([self, clip] {
        MapObjectWishDecor* decor = self.Get();
        AbstractAnimationController* controller = decor != nullptr ? decor->AnimationController.Get() : nullptr;
        if (controller != nullptr && controller->HasAnimation(clip)) {
            controller->Play(clip, true);
        }
    });
}

void MapObjectWishDecor::CheckAlarm()
{
    const MapBase* map = Game::Map();
    if (Disposed || UserMapObjectWishDecor() == nullptr || map == nullptr || !map->IsHome()) {
        return;
    }
    // A second spawn on top of a pending one would leave two icons competing for _alarmIcon;
    // OnIconArrived repeats this check with the latest state.
    if (_alarmPromise.has_value() && _alarmPromise->IsPending()) {
        return;
    }
    if (_needAlarm()) {
        SpawnAlarm();
    } else {
        CloseIcon();
    }
}

bool MapObjectWishDecor::IconFits() const
{
    if (_alarmType == AlarmType::Alarm) {
        return _lastState == WishDecorState::CanChooseGift || _lastState == WishDecorState::NeedRestart;
    }
    return _alarmType == AlarmType::Gift && _lastState == WishDecorState::CanGetGift;
}

void MapObjectWishDecor::CloseIcon()
{
    if (engine::GameObject* icon = _alarmIcon.Get()) {
        engine::Object::Destroy(icon);
    }
    _alarmIcon = {};
    _tapSub.Dispose();
    _alarmType = AlarmType::None;
}

void MapObjectWishDecor::SpawnAlarm()
{
    if (_alarmIcon.IsAlive()) {
        if (IconFits()) {
            return;
        }
        CloseIcon();
    }
    _alarmPromise = engine::Promise<void>();
    const bool gift = _lastState == WishDecorState::CanGetGift;
    _alarmType = gift ? AlarmType::Gift : AlarmType::Alarm;
    MapObjectPanels& panels = MapObjectPanels::Instance();
    engine::Handle<MapObjectWishDecor> self(this);
    (gift ? panels.SpawnGiftAlarmPanel(*this) : panels.SpawnAlarmPanel(*this)).Then([self](const MapObjectPanels::Panel& icon) {
        MapObjectWishDecor* decor = self.Get();
        if (decor != nullptr && !decor->Disposed) {
            decor->OnIconArrived(icon);
        } else if (icon.IsAlive()) {
            // An icon that arrives after the building has gone would have no owner, so it is
            // destroyed here.
            engine::Object::Destroy(icon.Get());
        }
    });
}

void MapObjectWishDecor::OnIconArrived(const MapObjectPanels::Panel& icon)
{
    engine::Handle<MapObjectWishDecor> self(this);
    const bool came = MapObjectAlarmIcon::Take(_alarmIcon, _tapSub, icon, _alarmOffset, [self] {
        if (MapObjectWishDecor* decor = self.Get()) {
            decor->OnClick();
        }
    });
    if (!came) {
        _alarmType = AlarmType::None;
    }
    // Resolving has to come before CheckAlarm, which returns while the promise is pending. If the
    // state went from CanGetGift to CanChooseGift during the spawn, that check finds the Gift icon
    // unfit, closes it and spawns an Alarm one.
    if (_alarmPromise.has_value() && _alarmPromise->IsPending()) {
        _alarmPromise->Resolve();
    }
    // The state may have moved on while the icon was on its way.
    CheckAlarm();
}

void MapObjectWishDecor::OnClick()
{
    MapObject::OnClick();
    const MapBase* map = Game::Map();
    const auto decor = Decor();
    if (map == nullptr || !map->IsHome() || decor == nullptr) {
        return;
    }
    WindowsController* windows = Game::Windows();
    engine::Promise<void> closed = windows != nullptr
        ? windows->CloseAllScreensPromise(CLOSE_ALL_WINDOWS_KEY + decor->ToString(), false)
        : engine::Promise<void>::Resolved();
    // The callback holds the user decor itself, so the window can open even if this map object is
    // destroyed while the others close.
    closed.Then([decor] { decor->ShowWindow(); });
}

void MapObjectWishDecor::RemoveListeners()
{
    if (_listening && EventController::Instance() != nullptr) {
        EventController::RemoveListener(EventController::EventDelegate<UserEvents::WishDecorUpdated>(
            this, &MapObjectWishDecor::OnWishDecorEvent));
    }
    _listening = false;
}

void MapObjectWishDecor::OnDestroy()
{
    RemoveListeners();
    _tapSub.Dispose();
    MapObject::OnDestroy();
}
