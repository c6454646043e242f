/*
 * Plays video adverts through the social network adapter. One PREPARE request asks about readiness
 * for rewarded adverts and interstitials together, and a SHOW request plays one. The answers come
 * back as promises, and their callbacks check a handle to this object before touching it. A show
 * takes the game off screen before it asks, and both outcomes bring the game back before they
 * report to the base class.
 */
#include "Platform/Mobile/Advertising/SocialAdvertising.h"

#include "Core/Locker.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "IsoEngine/IsoObjectContainer.h"
#include "Map/MapBase.h"
#include "Platform/Adapter/Actions/Advertising.h"
#include "Platform/Adapter/SocialNetwork.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Platform/Web/ExternalInterface.h"
#include "Static/GameLevels/GameLevel.h"
#include "User/GameChecks.h"
#include "User/UserData.h"

#include "engine/scene/Handle.h"

#include <memory>
#include <stdexcept>

namespace {

// A missing network becomes a rejected promise, so callers meet it in the same failure callback as
// a request that failed.
engine::Promise<engine::json::Value> AskNetwork(std::string_view state, engine::json::Value params)
{
    if (Game::Social == nullptr) {
        return engine::Promise<engine::json::Value>::Rejected(
            std::make_exception_ptr(std::runtime_error("no social network")));
    }
    return Game::Social->Request(std::make_shared<Advertising>(std::string(state), std::move(params)));
}

void CallPage(const std::string& function)
{
    if (ExternalInterface::IsAvailable()) {
        ExternalInterface::CallFromIframe(function);
    }
}

// Does nothing when there is no map or the map has no object container, so a show does not depend
// on a map being open.
void EnableMapObjects(bool enable)
{
    MapBase* map = Game::Map();
    if (IsoObjectContainer* objects = map != nullptr ? map->GetComponent<IsoObjectContainer>() : nullptr) {
        objects->EnableDisableObjects(enable);
    }
}

} // namespace

// Works once: later calls return at the flag. Loading the reward is enough, because a positive
// answer also reports an interstitial as loaded.
void SocialAdvertising::UpdateData(const std::optional<PartnerSettings>&)
{
    if (Inited) {
        return;
    }
    Console("Init");
    Inited = true;
    LoadRewardAd();
}

void SocialAdvertising::LoadInterstitialAd()
{
    AbstractMobileAdvertising::LoadInterstitialAd();
    VerifyAdvExistence().Done();
}

void SocialAdvertising::LoadRewardAd()
{
    AbstractMobileAdvertising::LoadRewardAd();
    VerifyAdvExistence().Done();
}

// The numbers fall back to 0 separately: a user without a level in group 2 gives lvl 0 and loc 2,
// and no user at all gives 0 for both.
engine::json::Value SocialAdvertising::ActionParams(const std::string& ref)
{
    const bool hasUser = Game::User != nullptr;
    const int level = hasUser && Game::User->Level != nullptr ? Game::User->Level->Id : 0;
    return engine::json::Value{{"ref", ref}, {"lvl", level}, {"loc", hasUser ? Game::User->Group : 0}};
}

// The returned promise resolves after a refusal or an error too, so it tells a waiter that the
// answer was handled, not that an advert exists.
engine::Promise<void> SocialAdvertising::VerifyAdvExistence()
{
    errorRewardTimer.Dispose();
    errorInterstitialTimer.Dispose();
    errorOfferwallTimer.Dispose();
    engine::Promise<void> handled;
    engine::Handle<SocialAdvertising> self(this);
    AskNetwork(Advertising::PREPARE, ActionParams("AdvPrepare"))
        .Done(
            [self, handled](const engine::json::Value& answer) mutable {
                if (self && answer == true) {
                    self->OnRewardLoaded();
                    self->OnInterstitialLoaded(std::nullopt);
                } else if (self) {
                    self->OnRewardLoadFailed("No Ad");
                    GameLogger::info(self->TAG() + "Ad failed to load. No Ad.");
                }
                // Stands outside the handle check, so a waiter is released even when this object
                // is gone by the time the answer comes.
                handled.Resolve();
            },
            [self, handled](const std::exception_ptr&) mutable {
                if (self) {
                    self->OnRewardLoadFailed("");
                    GameLogger::info(self->TAG() + "Error to load ad.");
                }
                handled.Resolve();
            });
    return handled;
}

void SocialAdvertising::ShowAdv(bool isInterstitial)
{
    // Leaves before any opening report, lock or page call, so there is nothing to undo on this
    // path.
    if (!GameChecks::IsSocialAdvAvailable()) {
        EndUnplayedShow(isInterstitial);
        return;
    }
    if (isInterstitial) {
        OnInterstitialOpened(std::nullopt);
    } else {
        OnRewardOpened(std::nullopt);
    }
    if (::AdvertisingController* controller = Game::AdvertisingController()) {
        controller->SetViewTime();
    }
    // The game is locked, silenced and hidden before the request goes out, so it is already off
    // screen when the video starts.
    OnDeactivate();
    CallPage("hideGame");
    GameLogger::info(TAG() + "try show video");
    engine::Handle<SocialAdvertising> self(this);
    AskNetwork(Advertising::SHOW, ActionParams("AdvShow"))
        .Done(
            [self, isInterstitial](const engine::json::Value&) {
                if (self) {
                    self->OnShown(isInterstitial);
                }
            },
            [self, isInterstitial](const std::exception_ptr&) {
                if (self) {
                    self->OnRefused(isInterstitial);
                }
            });
}

// A rewarded show reports completion at once, the reward after 0.2 seconds and the closing three
// frames later. An interstitial reports only its closing, after the same 0.2 seconds.
void SocialAdvertising::OnShown(bool isInterstitial)
{
    GameLogger::info(TAG() + "video was showed. Get reward..");
    CallPage("showGame");
    OnActivate();
    if (!isInterstitial) {
        OnRewardComplete();
    }
    Schedule(CLOSE_DELAY_SECONDS, [this, isInterstitial] {
        if (isInterstitial) {
            OnInterstitialClosed(std::nullopt);
            return;
        }
        OnRewarded("", std::nullopt);
        // The gap keeps the closing report behind the reward, so listeners to the closing find the
        // reward already reported.
        AfterFrames(3, [this] { OnRewardClosed(std::nullopt); });
    });
}

// Brings the page, sound and map back first, then reports the failure and ends the show as
// unplayed.
void SocialAdvertising::OnRefused(bool isInterstitial)
{
    CallPage("showGame");
    GameLogger::warning(TAG() + "video error");
    OnActivate();
    if (::AdvertisingController* controller = Game::AdvertisingController()) {
        controller->OnEmptyVideo();
    }
    OnRewardLoadFailed("video error");
    EndUnplayedShow(isInterstitial);
}

// The lock is taken under TAG(), and OnActivate releases it under the same tag, so the two calls
// must stay paired.
void SocialAdvertising::OnDeactivate()
{
    if (Game::Locker != nullptr) {
        Game::Locker->Lock(TAG());
    }
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->OnDeactivate();
    }
    EnableMapObjects(false);
}

void SocialAdvertising::OnActivate()
{
    if (Game::Locker != nullptr) {
        Game::Locker->Unlock(TAG());
    }
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->OnActivate();
    }
    EnableMapObjects(true);
}
