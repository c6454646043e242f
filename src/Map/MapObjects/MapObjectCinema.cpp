/*
 * Runs the cinema's advert bubble and its tap on the player's own map. AfterInit asks for the
 * bubble and, side by side, either starts listening or waits until the cinema becomes available.
 * Advert status events and the bubble's arrival both lead to CheckAlarm, which shows or hides the
 * bubble, while camera moves lead to OnCameraChange, which reports a sighting. Since bubble and
 * listeners can be ready in either order, both paths finish with CheckAlarm.
 */
#include "Map/MapObjects/MapObjectCinema.h"

#include "Core/Sound/SoundManager.h"
#include "Events/EventController.h"
#include "Events/GameEvents.h"
#include "Game.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/MapBase.h"
#include "Map/MapObjectAlarmIcon.h"
#include "Map/MapObjects/MapObjectFeatures.h"
#include "Network/Logs/ServerLogs.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Tutors/TutorController.h"
#include "UI/Screens/Cinema/CinemaScreen.h"
#include "User/GameChecks.h"
#include "User/UserData.h"
#include "Utils/AnimationController/AbstractAnimationController.h"

namespace {

bool IsCinemaOpen(bool needWindow) { return Game::Checks != nullptr && Game::Checks->IsCinemaAvailable(needWindow); }

} // namespace

void MapObjectCinema::AfterInit()
{
    MapObject::AfterInit();
    if (!MapObjectFeatures::IsOwnerCurrent(*this)) {
        return;
    }
    SpawnAlarm();
    if (IsCinemaOpen(false)) {
        StartListening();
    } else {
        WaitUntilAvailable();
    }
}

void MapObjectCinema::SpawnAlarm()
{
    // One bubble at most: a request already made or a living bubble ends the call.
    if (_alarmPromise.has_value() || _alarmIcon.IsAlive()) {
        return;
    }
    engine::Promise<void> spawn;
    // The stored promise marks this request as the current one; the callback hands its own copy to
    // Settle, and a bubble that is refused, or that outlives its cinema, is destroyed there.
    _alarmPromise = spawn;
    engine::Handle<MapObjectCinema> self(this);
    MapObjectPanels::Instance().SpawnAdPanel(*this).Then([self, spawn](const MapObjectPanels::Panel& panel) {
        MapObjectCinema* cinema = self.Get();
        if (cinema == nullptr || cinema->Disposed || !MapObjectAlarmIcon::Settle(cinema->_alarmPromise, spawn)) {
            if (engine::GameObject* orphan = panel.Get()) {
                engine::Object::Destroy(orphan);
            }
            return;
        }
        MapObjectAlarmIcon::Take(cinema->_alarmIcon, cinema->_alarmTap, panel, {}, [self] {
            MapObjectCinema* tapped = self.Get();
            const MapBase* map = tapped != nullptr ? tapped->Container() : nullptr;
            // Taps on the bubble are ignored while the map editor has the touch.
            if (tapped != nullptr && (map == nullptr || !map->IsEditorTouchActive())) {
                tapped->OnClick();
            }
        });
        cinema->CheckAlarm();
    });
}

void MapObjectCinema::WaitUntilAvailable()
{
    // Either a level-up or the end of the main tutorial may complete the conditions, so both run
    // the same check. The pending test keeps a second event from resolving the promise again, and
    // the subscriptions are cleared once it has resolved.
    engine::Promise<void> available;
    _levelUpPromise = available;
    auto check = [available]() mutable {
        if (available.IsPending() && IsCinemaOpen(false)) {
            available.Resolve();
        }
    };
    if (Game::User != nullptr) {
        _availabilitySubs.Add(Game::User->LevelUpEvent.Subscribe(
            [check](const std::shared_ptr<GameLevel>&, const std::shared_ptr<GameLevel>&) mutable { check(); }));
    }
    if (TutorController* tutor = Game::Tutor()) {
        _availabilitySubs.Add(tutor->OnMainTutorEnd.Subscribe([check]() mutable { check(); }));
    }
    engine::Handle<MapObjectCinema> self(this);
    available.Then([self] {
        if (MapObjectCinema* cinema = self.Get(); cinema != nullptr && !cinema->Disposed) {
            cinema->_availabilitySubs.Clear();
            cinema->StartListening();
        }
    });
}

void MapObjectCinema::StartListening()
{
    // The flag prevents a second registration and tells OnDestroy whether there is a listener to
    // remove.
    if (EventController::Instance() != nullptr && !_listeningAds) {
        EventController::AddListener(
            EventController::EventDelegate<GameEvents::UserAdsWatchStatusUpdate>(this, &MapObjectCinema::OnAdsWatchStatus));
        _listeningAds = true;
    }
    if (MapBase* map = Container(); map != nullptr && map->ViewPort) {
        engine::Handle<MapObjectCinema> self(this);
        _cameraSub = map->ViewPort->ChangeViewPortEvent.Subscribe([self] {
            if (MapObjectCinema* cinema = self.Get()) {
                cinema->OnCameraChange();
            }
        });
    }
    CheckAlarm();
}

void MapObjectCinema::OnAdsWatchStatus(const GameEvents::UserAdsWatchStatusUpdate& /*event*/) { CheckAlarm(); }

void MapObjectCinema::CheckAlarm()
{
    // Until the bubble arrives there is nothing to update; SpawnAlarm calls this again when it
    // does.
    if (Disposed || !_alarmIcon.IsAlive()) {
        return;
    }
    const ::AdvertisingController* adverts = Game::AdvertisingController();
    const bool available = adverts != nullptr && adverts->IsCinemaAvailable();
    MapObjectAlarmIcon::SetShown(_alarmIcon, available);
    AbstractAnimationController* controller = AnimationController.Get();
    if (available) {
        if (controller != nullptr) {
            controller->Resume();
        }
        return;
    }
    if (controller != nullptr) {
        controller->Pause();
    }
    // Hiding the bubble forgets the sighting, so the next time it is shown and seen, it is
    // reported anew.
    _adAlarmSeen = false;
}

void MapObjectCinema::OnCameraChange()
{
    const MapBase* map = Container();
    if (!Game::IsLoaded.Value() || _adAlarmSeen || map == nullptr || map->Disposed || !map->ViewPort) {
        return;
    }
    engine::GameObject* bubble = _alarmIcon.Get();
    // A hidden bubble cannot count as seen, even if its place is in view.
    if (bubble == nullptr || !bubble->ActiveSelf()) {
        return;
    }
    if (map->ViewPort->IsSignOfCamera(bubble->GetTransform().Position())) {
        _adAlarmSeen = true;
        ServerLogs::OnAdvertBubbleSeen(ADVERT_PLACE, 0, std::nullopt);
    }
}

void MapObjectCinema::OnClick()
{
    MapObject::OnClick();
    if (!MapObjectFeatures::IsOwnerCurrent(*this)) {
        return;
    }
    // A tap passes true for needWindow, whereas the background checks pass false.
    if (IsCinemaOpen(true)) {
        CinemaScreen::Of();
    }
}

void MapObjectCinema::PlaySoundOnClick()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundCinemaClick();
    }
}

void MapObjectCinema::OnDestroy()
{
    if (_listeningAds && EventController::Instance() != nullptr) {
        // The delegate is built from the same object and method as in StartListening, so that it
        // matches the registered one.
        EventController::RemoveListener(
            EventController::EventDelegate<GameEvents::UserAdsWatchStatusUpdate>(this, &MapObjectCinema::OnAdsWatchStatus));
    }
    _listeningAds = false;
    _cameraSub.Dispose();
    _availabilitySubs.Dispose();
    _alarmTap.Dispose();
    MapObject::OnDestroy();
}
