/*
 * A one-second timer counts down the arrival delay, then asks on each tick whether a balloon may
 * come. BalloonIn creates the map object, flies it in and sets an alarm that acts like a tap; the
 * window then leads either to BalloonExplosion, which opens the window again after the blow, or on
 * closing to BalloonOut and RemoveBalloon. The _balloon handle links these steps: while it is set
 * no other balloon arrives, and clearing it lets the timer bring the next. Promise and window
 * callbacks check an _alive token first, because they can run after the component has gone.
 */
#include "Map/Components/MapBalloonComponent.h"

#include "Core/Ads/AdOptions.h"
#include "Core/Locker.h"
#include "Game.h"
#include "GameLogger.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/Components/MapDeferredsComponent.h"
#include "Map/Components/MapObjectBalloonComponent.h"
#include "Map/Components/MapObjectClickComponent.h"
#include "Map/MapBase.h"
#include "Map/MapIsland.h"
#include "Map/MapObjects/MapObjectLocation.h"
#include "Static/Entities/Entity.h"
#include "UI/HUD/HUD.h"
#include "UI/Screens/Balloon/BalloonWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Map/Balloon/UserBalloonBomb.h"
#include "User/Map/Balloon/UserMapBalloonComponent.h"
#include "User/Map/Components/StaticComponents/UserMapLocationStatic.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapObject.h"
#include "User/Story/UserStory.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Random.h"

#include <limits>
#include <memory>
#include <optional>
#include <string>

namespace {

// Locks are held by key, so a stage has to unlock with the same key it locked with. Without a
// locker the call does nothing.
void LockBalloonInput(const char* key, bool locked)
{
    if (Locker* locker = Game::Locker) {
        if (locked) {
            locker->Lock(key);
        } else {
            locker->Unlock(key);
        }
    }
}

void SetBalloonHudShown(bool shown)
{
    if (HUD* hud = Game::HUD.Get()) {
        if (shown) {
            hud->Show(MapBalloonComponent::HUD_KEY);
        } else {
            hud->Hide(MapBalloonComponent::HUD_KEY);
        }
    }
}

// Falls back to the default model when the map has no location component or that component names
// no model.
std::string BalloonModelIdOf(const UserMap& map)
{
    const auto* location = map.GetUserMapComponent<UserMapLocationStatic>();
    return location != nullptr && !location->BalloonModelId.empty() ? location->BalloonModelId
                                                                    : UserMapLocationStatic::BALLOON_MODEL_ID;
}

} // namespace

void MapBalloonComponent::Create()
{
    MapAbstractComponent::Create();
    _timer = engine::FrameStreams::Interval(1.0f, [this] { OnTimer(); });
    // The end value is excluded: 30 - 10 gives an index from 0 to 19, so the delay is 10 to 29
    // ticks.
    _balloonArriveDelay = ARRIVE_DELAY_MIN + engine::Random::Index(ARRIVE_DELAY_END - ARRIVE_DELAY_MIN);
}

void MapBalloonComponent::Destroy()
{
    MapAbstractComponent::Destroy();
    // Stopped before the balloon is removed, so that no later tick finds the handle empty and
    // brings another one.
    _timer.Dispose();
    RemoveBalloon();
}

UserMapBalloonComponent* MapBalloonComponent::UserBalloon() const
{
    return Map != nullptr ? Map->UserMap().GetUserMapComponent<UserMapBalloonComponent>() : nullptr;
}

::UserStory* MapBalloonComponent::UserStory() const
{
    // A map that is not an island yields null here, and CanArrive then refuses the balloon.
    const auto* island = dynamic_cast<const MapIsland*>(Map);
    return island != nullptr ? island->UserStory : nullptr;
}

MapObjectBalloonComponent* MapBalloonComponent::BalloonComponent() const
{
    ::MapObject* balloon = _balloon.Get();
    return balloon != nullptr ? balloon->GetMapComponent<MapObjectBalloonComponent>() : nullptr;
}

void MapBalloonComponent::OnTimer()
{
    // With a delay of 10, ten ticks bring it to 0 and the eleventh is the first to ask CanArrive.
    // The delay is not set again after a balloon leaves, so from then on each tick asks.
    if (_balloonArriveDelay > 0) {
        --_balloonArriveDelay;
        return;
    }
    if (CanArrive()) {
        BalloonIn();
    }
}

bool MapBalloonComponent::CanArrive() const
{
    if (IsDisposed || _balloon || Map == nullptr) {
        return false;
    }
    const auto* deferreds = Map->GetMapComponent<MapDeferredsComponent>();
    // Refuses this tick only; the timer asks again a second later.
    if (deferreds != nullptr && deferreds->IsCutScene()) {
        return false;
    }
    const ::UserStory* story = UserStory();
    // A story without an end time never runs out here. One with an end time is over as soon as 0
    // seconds are left.
    if (story == nullptr || (story->Time.HaveEndTime() && story->Time.TimeLeftToEnd() <= 0)) {
        return false;
    }
    const UserMapBalloonComponent* balloon = UserBalloon();
    return balloon != nullptr && balloon->IsStarted();
}

void MapBalloonComponent::BalloonIn()
{
    const std::weak_ptr<const bool> alive = _alive.Token();
    // CreateBalloon sets _balloon before its promise resolves, so a tick that comes while the art
    // is loading sees a balloon and does not start a second one.
    CreateBalloon()
        .Then([this, alive] {
            // The balloon can be removed while its art loads; the arrival then ends quietly
            // instead of being logged as a failure.
            MapObjectBalloonComponent* balloon = alive.expired() ? nullptr : BalloonComponent();
            if (balloon == nullptr) {
                return engine::Promise<void>::Resolved();
            }
            return balloon->BalloonIn().Then([this, alive] {
                return alive.expired() ? engine::Promise<void>::Resolved() : ArriveWhenAvailable();
            });
        })
        .Catch([](const std::exception_ptr&) { GameLogger::info("[Balloon] The balloon did not arrive"); });
}

engine::Promise<void> MapBalloonComponent::ArriveWhenAvailable()
{
    const std::weak_ptr<const bool> alive = _alive.Token();
    // The alarm is set only after this wait, so it cannot open the balloon window over a cut scene
    // or window that was already there when the flight ended.
    return WaitForAvailable().Then([this, alive] {
        MapObjectBalloonComponent* balloon = alive.expired() ? nullptr : BalloonComponent();
        if (balloon == nullptr) {
            return engine::Promise<void>::Resolved();
        }
        balloon->AddAlarm([this, alive] {
            if (!alive.expired()) {
                OnClickBalloon();
            }
        });
        // The current zoom is passed back in, so the move changes where the camera looks and not
        // how close it is.
        IsoViewPort* viewPort = Map->ViewPort.Get();
        return viewPort != nullptr ? viewPort->MoveTo(_balloon.Get(), CAMERA_SECONDS, viewPort->Zoom(), {})
                                   : engine::Promise<void>::Resolved();
    });
}

engine::Promise<void> MapBalloonComponent::CreateBalloon()
{
    // Clears any earlier balloon and its click subscription, as the component keeps just one of
    // each.
    RemoveBalloon();
    auto& balloon = Map->CreateIsoObject<MapObjectLocation>({1, 1});
    _balloon = &balloon;
    Map->AddChild(balloon);
    // The balloon's model is built on the spot from a fake entity instead of being looked up among
    // the map's own objects.
    auto model = std::make_shared<::UserMapObject>(
        std::numeric_limits<std::int32_t>::max(), Entity::GetFake(BalloonModelIdOf(Map->UserMap())), &Map->UserMap());
    balloon.UpdateByUserMapObject(std::move(model), true, true);
    balloon.AddMapComponent<MapObjectBalloonComponent>();
    _balloonClick = balloon.AddMapComponent<MapObjectClickComponent>().ClickAction.Subscribe([this] { OnClickBalloon(); });
    return balloon.LoadContentPromise;
}

engine::Promise<void> MapBalloonComponent::WaitForAvailable() const
{
    const auto* deferreds = Map != nullptr ? Map->GetMapComponent<MapDeferredsComponent>() : nullptr;
    WindowsController* windows = Game::Windows();
    // Both waits have to finish; a missing component or window controller counts as already
    // finished.
    return engine::Promise<void>::All(
        {deferreds != nullptr ? deferreds->WaitCutSceneEndPromise() : engine::Promise<void>::Resolved(),
            windows != nullptr ? windows->WhenAllClosed() : engine::Promise<void>::Resolved()});
}

// Reached by a tap, by the alarm and after each blow. The alarm is removed first, since it would
// otherwise open a second window after a tap.
void MapBalloonComponent::OnClickBalloon()
{
    if (MapObjectBalloonComponent* balloon = BalloonComponent()) {
        balloon->RemoveAlarm();
    }
    UserMapBalloonComponent* model = UserBalloon();
    UserBalloonMerged* first = model != nullptr ? model->FirstBomb() : nullptr;
    const std::weak_ptr<const bool> alive = _alive.Token();
    auto onClose = [this, alive] {
        if (!alive.expired()) {
            BalloonOut();
        }
    };
    // With no bomb left the window gets only the close callback, so the one way on is BalloonOut.
    if (first == nullptr) {
        BalloonWindow::Of(onClose);
        return;
    }
    BalloonWindow::Of(first, onClose, [this, alive](UserBalloonBomb& bomb, bool byAd) {
        if (!alive.expired()) {
            BalloonExplosion(bomb, byAd).Catch([](const std::exception_ptr&) {
                GameLogger::info("[Balloon] The bomb did not blow");
            });
        }
    });
}

// Runs in two locked stages, first the advert and then the blow, each under its own key. The
// returned promise still rejects on failure after the cleanup, and the caller logs it.
engine::Promise<void> MapBalloonComponent::BalloonExplosion(UserBalloonBomb& bomb, bool byAd)
{
    LockBalloonInput(SHOW_ADVERT_LOCK, true);
    if (MapObjectBalloonComponent* balloon = BalloonComponent()) {
        balloon->SetBomb(&bomb);
    }
    const std::weak_ptr<const bool> alive = _alive.Token();
    // Whether the blow hid the HUD, so that a failure shows it again.
    auto hidHud = std::make_shared<bool>(false);
    // Without an advert, -1 is passed in place of an advert point, so both cases run through the
    // same chain.
    return MapObjectBalloonComponent::ShowAd(byAd ? bomb.AdvertPoint : -1)
        .Then([this, alive, hidHud](const std::optional<AdOptions>& adOptions) {
            LockBalloonInput(SHOW_ADVERT_LOCK, false);
            MapObjectBalloonComponent* balloon = alive.expired() ? nullptr : BalloonComponent();
            if (balloon == nullptr) {
                // Rejecting skips the next step, which would reopen the window, and goes straight
                // to the cleanup in Catch. The HUD has not been hidden yet at this point, so
                // hidHud is still false.
                return engine::Promise<void>::Rejected();
            }
            if (auto* deferreds = Map->GetMapComponent<MapDeferredsComponent>()) {
                deferreds->LockByBalloon();
            }
            SetBalloonHudShown(false);
            *hidHud = true;
            LockBalloonInput(BLOW_BALLOON_LOCK, true);
            return balloon->Blow(adOptions ? &*adOptions : nullptr);
        })
        .Then([this, alive, hidHud] {
            // The HUD and the input belong to the whole game, so they are restored before the
            // token is checked, even if this component has gone. Only reopening the window needs
            // the component.
            SetBalloonHudShown(true);
            *hidHud = false;
            LockBalloonInput(BLOW_BALLOON_LOCK, false);
            if (!alive.expired()) {
                OnClickBalloon();
            }
        })
        .Catch([hidHud](const std::exception_ptr& error) {
            // The failure may come from either stage, so both keys are released.
            LockBalloonInput(SHOW_ADVERT_LOCK, false);
            LockBalloonInput(BLOW_BALLOON_LOCK, false);
            // The HUD would stay hidden for good: nothing else shows it under this key.
            if (*hidHud) {
                SetBalloonHudShown(true);
            }
            return engine::Promise<void>::Rejected(error);
        });
}

void MapBalloonComponent::BalloonOut()
{
    // Cancelled before the flight out, so the record is settled even if the component goes away
    // before the flight ends.
    if (UserMapBalloonComponent* model = UserBalloon(); model != nullptr && model->HasAvailableBombs()) {
        model->Cancel();
    }
    MapObjectBalloonComponent* balloon = BalloonComponent();
    // With no balloon component there is nothing to fly out, so the handle is cleared at once.
    if (balloon == nullptr) {
        RemoveBalloon();
        return;
    }
    const std::weak_ptr<const bool> alive = _alive.Token();
    balloon->BalloonOut().Done([this, alive] {
        if (!alive.expired()) {
            RemoveBalloon();
        }
    });
}

// Also works when there is no balloon. An object that has already gone gives null and a detached
// one has no container; both skip the removal, and the handle is still cleared.
void MapBalloonComponent::RemoveBalloon()
{
    _balloonClick.Dispose();
    if (::MapObject* balloon = _balloon.Get(); balloon != nullptr && balloon->Container() != nullptr) {
        balloon->Container()->RemoveChild(*balloon);
    }
    _balloon = {};
}
