/*
 * Drives an advert from load to reload on behalf of a partner class. A show method tests the
 * format's loaded flag, marks the show as running, stores the caller's callbacks and calls the
 * partner's start hook; the partner answers through the On... reports, which move the reactive
 * flags, log, run the callbacks and schedule the next load. Rewarded videos and interstitials also
 * lock the game and may wait for a pre-show report to the server, and they share one pair of
 * callback fields. Delayed work goes through Schedule and AfterFrames, which drop it once the
 * component is gone.
 */
#include "Platform/Mobile/Advertising/AbstractMobileAdvertising.h"

#include "Core/GameTime.h"
#include "Events/EventController.h"
#include "Events/GameEvents.h"
#include "Game.h"
#include "GameLogger.h"
#include "GameReloader.h"
#include "Network/Logs/ServerLogs.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Adverts/PreShowAdvertLogOperation.h"
#include "Network/Queries/QueryManager.h"
#include "User/UserData.h"

#include "engine/core/Waits.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <stdexcept>
#include <utility>

namespace {

using WatchStatus = GameEvents::UserAdsWatchStatusUpdate::AdUpdateStatus;

// Does nothing while there is no event controller, so the report that raised the status still
// carries out its remaining steps.
void RaiseWatchStatus(WatchStatus status)
{
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(GameEvents::UserAdsWatchStatusUpdate(status));
    }
}

// The whole text has to be consumed: "15" uses 2 of 2 characters and gives 15, while "15s" uses 2
// of 3 and throws. Empty, non-numeric and out-of-range text makes std::stoi throw, which ends in
// the same std::invalid_argument naming the key. Negative numbers pass, and the reload code takes
// them as "do not reload".
int ReadSeconds(const std::string& key, const std::string& text)
{
    std::size_t used = 0;
    int value = 0;
    try {
        value = std::stoi(text, &used, 10);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used == 0 || used != text.size()) {
        throw std::invalid_argument("advert setting " + key + " is not a decimal integer: " + text);
    }
    return value;
}

// Empties the field before running the callback, so a stored callback runs at most once and may
// itself start a new show whose callback is not wiped afterwards. An empty field is skipped.
void Invoke(AbstractMobileAdvertising::Callback& callback)
{
    auto taken = std::exchange(callback, nullptr);
    if (taken) {
        taken();
    }
}

} // namespace

std::string AbstractMobileAdvertising::TAG() const
{
    std::string name = Name();
    // The parameter is unsigned char because std::toupper is undefined for the negative values a
    // plain char can hold for non-ASCII bytes.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
    return "[ADS][" + name + "] ";
}

void AbstractMobileAdvertising::Console(const std::string& text) const { GameLogger::debug(TAG() + text); }

void AbstractMobileAdvertising::SendLog(const std::string& status)
{
    ServerLogs::SendLog(AD_ACTION, Params{{"name", engine::json::Value(Name())}, {"stat", engine::json::Value(status)}});
}

// The extra entries go in last, so one keyed "name" or "stat" replaces the standard value. Unlike
// the shorter form, this one also writes the status to the console.
void AbstractMobileAdvertising::SendLog(const std::string& status, const Params& additional)
{
    Params data{{"name", engine::json::Value(Name())}, {"stat", engine::json::Value(status)}};
    for (const auto& [key, value] : additional) {
        data.insert_or_assign(key, value);
    }
    ServerLogs::SendLog(AD_ACTION, std::move(data));
    Console(status);
}

// Nesting the record under a single key keeps its own keys from replacing "name" and "stat" in
// SendLog: {"stat": 1} becomes {"params": {"stat": 1}}. A record that is present but empty still
// yields an empty "params" object.
AbstractMobileAdvertising::Params AbstractMobileAdvertising::WithParams(const std::optional<Params>& params)
{
    if (!params) {
        return {};
    }
    engine::json::Value nested = engine::json::Value::object();
    for (const auto& [key, value] : *params) {
        nested[key] = value;
    }
    return Params{{"params", std::move(nested)}};
}

// A missing key leaves its timeout as it was. The error timeout is stored before the success
// timeout is read, so if the second value throws, the first has already taken effect.
void AbstractMobileAdvertising::UpdateServerSettings(const std::optional<PartnerSettings>& settings)
{
    if (!settings) {
        return;
    }
    if (auto found = settings->find(std::string(LOADING_ERROR_TIMEOUT)); found != settings->end()) {
        _loadingErrorTimeout = ReadSeconds(found->first, found->second);
    }
    if (auto found = settings->find(std::string(LOADING_SUCCESS_TIMEOUT)); found != settings->end()) {
        _loadingSuccessTimeout = ReadSeconds(found->first, found->second);
    }
}

engine::Promise<void> AbstractMobileAdvertising::WaitFromAppActivate()
{
    ::GameReloader* reloader = Game::GameReloader();
    // Without a reloader there is no activation to wait for, and just the frame delay remains.
    engine::Promise<void> active = reloader != nullptr ? reloader->WaitActivate() : engine::Promise<void>::Resolved();
    return active.Then([] { return engine::Waits::NextFrame(10); });
}

// The wait itself is not stopped by a cancel: the handle sets a shared flag, which is read when
// the time is up. The handle is also kept in _timers, so that OnDestroy cancels what is pending.
// Because self is tested before the call, actions may capture `this`.
engine::Disposable AbstractMobileAdvertising::Schedule(float seconds, std::function<void()> action)
{
    auto cancelled = std::make_shared<bool>(false);
    engine::Disposable handle([cancelled] { *cancelled = true; });
    engine::Handle<AbstractMobileAdvertising> self(this);
    engine::Waits::UnscaledSeconds(seconds).Done([self, cancelled, action = std::move(action)] {
        if (!*cancelled && self) {
            action();
        }
    });
    _timers.Add(handle);
    return handle;
}

// There is no handle to cancel this with, so an action has to check for itself whether its work is
// still wanted, as OnRewardClosed and OnBannerClosed do with the loaded flag.
void AbstractMobileAdvertising::AfterFrames(int frames, std::function<void()> action)
{
    engine::Handle<AbstractMobileAdvertising> self(this);
    engine::Waits::NextFrame(frames).Done([self, action = std::move(action)] {
        if (self) {
            action();
        }
    });
}

void AbstractMobileAdvertising::OnDestroy() { _timers.Dispose(); }

// The advert takes the screen and the focus; the lock keeps that from counting
// as an absence.
void AbstractMobileAdvertising::HoldGame(std::string_view lockKey)
{
    // The hold ends with ReleaseGame under the same key, which the close reports call, and
    // EndUnplayedShow for a show that never played.
    if (::GameReloader* reloader = Game::GameReloader()) {
        reloader->OnApplicationFocus(true);
        reloader->UpdateLockOnce(lockKey);
    }
}

// Leaves the stored callbacks and _lastRewardType alone; OnPreShowRefused clears them itself after
// this call.
void AbstractMobileAdvertising::EndUnplayedShow(bool isInterstitial)
{
    IsAdShowing = false;
    ReleaseGame(isInterstitial ? INTERSTITIAL_LOCK_KEY : REWARD_LOCK_KEY);
}

void AbstractMobileAdvertising::ReleaseGame(std::string_view lockKey)
{
    if (::GameReloader* reloader = Game::GameReloader()) {
        reloader->UpdateUnlockAll(lockKey);
    }
}

// Without a report to send, `start` runs inside this call, and the partner may open and even close
// the advert before it returns. Callers therefore set the showing flag, the lock and the callbacks
// first. With a report, `start` waits for the server's answer, and a failed request ends the show
// instead.
void AbstractMobileAdvertising::StartShow(int adPoint, bool isInterstitial, std::function<void()> start)
{
    const bool reportFirst = UserData::NeedSendShowAdvert && Game::Network != nullptr
        && Game::Network->QueryManager != nullptr;
    if (!reportFirst) {
        start();
        return;
    }
    engine::Handle<AbstractMobileAdvertising> self(this);
    Game::Network->QueryManager->RequestPromise(std::make_shared<PreShowAdvertLogOperation>(adPoint), true)
        .Done(
            [self, start = std::move(start)](const auto&) {
                if (self) {
                    start();
                }
            },
            [self, isInterstitial](const std::exception_ptr&) {
                if (self) {
                    self->OnPreShowRefused(isInterstitial);
                }
            });
}

// Nothing was shown: the game is let go and the caller learns the advert closed.
void AbstractMobileAdvertising::OnPreShowRefused(bool isInterstitial)
{
    Console("Pre-show report failed, the advert is not shown");
    EndUnplayedShow(isInterstitial);
    // Both are cleared before the close callback runs, since that callback may start another show
    // and store new values here.
    _onCompleteReward = nullptr;
    _lastRewardType = 0;
    Invoke(_onCloseReward);
}

// --- Rewarded video

bool AbstractMobileAdvertising::ShowRewardAd(int adType, CompleteCallback onComplete, Callback onClose)
{
    if (!IsRewardLoadedReactive.Value()) {
        Console("ShowRewardAd Not Loaded");
        return false;
    }
    // From here on the result is true, which means the show was begun, not that a video played: a
    // refused pre-show report can still end it later through onClose. The adType has to be
    // non-zero for onComplete to run, because OnRewarded reads 0 as no video in progress.
    SendLog(std::string(REWARD) + " start show", Params{{"ad_point", engine::json::Value(adType)}});
    Console("ShowRewardAd");
    IsAdShowing = true;
    HoldGame(REWARD_LOCK_KEY);
    _onCompleteReward = std::move(onComplete);
    _onCloseReward = std::move(onClose);
    _lastRewardType = adType;
    StartShow(adType, false, [this] { StartShowReward(); });
    return true;
}

// The base part marks the format as not loaded; asking the source for a video is left to the
// override. The reload timers call this method virtually, so they reach that override.
void AbstractMobileAdvertising::LoadRewardAd()
{
    Game::ExecuteOnMainThread([this] { Console("Reward start to load"); });
    IsRewardLoadedReactive.SetValue(false);
}

void AbstractMobileAdvertising::OnRewardLoaded()
{
    SendLog(std::string(REWARD) + " loaded");
    IsRewardLoadedReactive.SetValue(true);
    Console("Reward Loaded");
    RaiseWatchStatus(WatchStatus::None);
}

void AbstractMobileAdvertising::OnRewardLoadFailed(const std::string& message)
{
    IsRewardLoadedReactive.SetValue(false);
    SendLog(std::string(REWARD) + " failed: " + message);
    Console("Reward Load failed: " + message);
    // With the default of 15 the next attempt comes 15 seconds later; a negative timeout turns the
    // retry off.
    if (_loadingErrorTimeout >= 0) {
        errorRewardTimer = Schedule(static_cast<float>(_loadingErrorTimeout), [this] { LoadRewardAd(); });
    }
    // A load can fail while a show is pending, and its caller then learns here that it is over.
    // Otherwise the field is empty and nothing runs.
    Invoke(_onCloseReward);
}

void AbstractMobileAdvertising::OnRewardOpened(const std::optional<Params>& params)
{
    SendLog(std::string(REWARD) + " opened", WithParams(params));
    Console("Reward opened");
}

void AbstractMobileAdvertising::OnRewarded(const std::string& message, const std::optional<Params>& params)
{
    SendLog("rewarded", WithParams(params));
    Console("Reward rewarded " + message);
    // Taking the callback out and resetting the type below limit the payout to one per show; a
    // repeated report is just logged.
    auto complete = std::exchange(_onCompleteReward, nullptr);
    if (_lastRewardType != 0 && complete) {
        complete(params);
    }
    _lastRewardType = 0;
}

// The finish is put off by 1 + 2 = 3 frames. The close does not touch _onCompleteReward, so a
// reward reported shortly after it still pays out, and does so before onClose. The game is
// released after the first frame, whichever branch follows.
void AbstractMobileAdvertising::OnRewardClosed(const std::optional<Params>& params)
{
    AfterFrames(1, [this, params] {
        ReleaseGame(REWARD_LOCK_KEY);
        if (!IsRewardLoadedReactive.Value()) {
            // A load failed during the show, or this is a second close: the show is over all the same.
            IsAdShowing = false;
            return;
        }
        AfterFrames(2, [this, params] { FinishRewardClose(params); });
    });
}

void AbstractMobileAdvertising::FinishRewardClose(const std::optional<Params>& params)
{
    // Cleared first, so that a close report arriving later stops at the loaded check in
    // OnRewardClosed and does not finish the show again.
    IsRewardLoadedReactive.SetValue(false);
    SendLog(std::string(REWARD) + " closed", WithParams(params));
    IsAdShowing = false;
    Console("Reward closed");
    RaiseWatchStatus(WatchStatus::Closed);
    // Zero still schedules a load, a negative value does not. By default the next video is
    // requested 2 seconds after the close.
    if (_loadingSuccessTimeout >= 0) {
        Schedule(static_cast<float>(_loadingSuccessTimeout), [this] { LoadRewardAd(); });
    }
    Invoke(_onCloseReward);
}

// Neither releases the game nor runs a callback: the first is the work of OnRewardClosed, the
// second of OnRewarded and FinishRewardClose.
void AbstractMobileAdvertising::OnRewardComplete()
{
    IsAdShowing = false;
    Console("Reward Completed");
    RaiseWatchStatus(WatchStatus::Successed);
}

// --- Interstitial

void AbstractMobileAdvertising::ShowInterstitial(int adPoint, CompleteCallback onComplete, Callback onFail)
{
    if (!IsInterstitialLoadedReactive.Value()) {
        if (onFail) {
            onFail();
        }
        return;
    }
    SendLog(std::string(INTERSTITIAL) + " start show", Params{{"ad_point", engine::json::Value(adPoint)}});
    IsAdShowing = true;
    // Taken before the pre-show report is sent, so the watch time worked out at the close includes
    // the wait for the server.
    LastInterstitialTime = GameTime::Now();
    HoldGame(INTERSTITIAL_LOCK_KEY);
    // Stored before the start: a partner without an interstitial closes at once.
    _onCompleteReward = std::move(onComplete);
    // These are the fields of the rewarded video too, so a show of either kind that begins while
    // the other is pending replaces its callbacks.
    _onCloseReward = std::move(onFail);
    StartShow(adPoint, true, [this] { StartShowInterstitial(); });
}

void AbstractMobileAdvertising::LoadInterstitialAd()
{
    Game::ExecuteOnMainThread([this] { Console("Interstitial start to load"); });
    IsInterstitialLoadedReactive.SetValue(false);
}

void AbstractMobileAdvertising::OnInterstitialLoaded(const std::optional<Params>& params)
{
    SendLog(std::string(INTERSTITIAL) + " loaded", WithParams(params));
    IsInterstitialLoadedReactive.SetValue(true);
    Console("Interstitial Loaded");
}

void AbstractMobileAdvertising::OnInterstitialLoadFailed(const std::string& message)
{
    IsInterstitialLoadedReactive.SetValue(false);
    SendLog(std::string(INTERSTITIAL) + " failed: " + message);
    Console("Interstitial Load Failed : " + message);
    // Unlike a failed rewarded video, this runs no callback; it just arranges the next attempt.
    errorInterstitialTimer = Schedule(INTERSTITIAL_RETRY_SECONDS, [this] { LoadInterstitialAd(); });
}

void AbstractMobileAdvertising::OnInterstitialOpened(const std::optional<Params>& params)
{
    SendLog(std::string(INTERSTITIAL) + " opened", WithParams(params));
    Console("Interstitial Opened");
}

void AbstractMobileAdvertising::OnInterstitialClosed(const std::optional<Params>& params)
{
    // Both fields are emptied before onComplete runs, so a repeated close does not run it twice,
    // and onFail is dropped unused once the advert has closed.
    auto complete = std::exchange(_onCompleteReward, nullptr);
    _onCloseReward = nullptr;
    if (complete) {
        complete(params);
    }
    SendLog(std::string(INTERSTITIAL) + " closed", WithParams(params));
    IsInterstitialLoadedReactive.SetValue(false);
    IsAdShowing = false;
    ReleaseGame(INTERSTITIAL_LOCK_KEY);
    // Started at 100 and closed at 130 gives 30. The floor of 0 covers a clock that was set back
    // meanwhile: closed at 95, the difference of -5 becomes 0.
    LastInterstitialWatchTime = std::max<std::int64_t>(GameTime::Now() - LastInterstitialTime, 0);
    Console("Interstitial Closed. LastInterstitialWatchTime = " + std::to_string(LastInterstitialWatchTime));
    Schedule(INTERSTITIAL_RELOAD_SECONDS, [this] { LoadInterstitialAd(); });
}

// --- Offer wall

void AbstractMobileAdvertising::ShowOfferwallAd(CompleteCallback onComplete, Callback onClose)
{
    if (!IsOfferwallLoadedReactive.Value()) {
        Console("ShowOfferwallAd Not Loaded");
        OnOfferwallClosed();
        return;
    }
    Console("ShowOfferwallAd");
    SendLog(std::string(OFFERWALL) + " start show");
    // The offer wall has its own callback pair, so a rewarded video or interstitial does not
    // disturb it. It takes no game lock and sends no pre-show report.
    _onCompleteOfferwall = std::move(onComplete);
    _onCloseOfferwall = std::move(onClose);
    IsAdShowing = true;
    StartShowOfferwall();
}

void AbstractMobileAdvertising::LoadOfferwallAd()
{
    Game::ExecuteOnMainThread([this] { Console("OFFERWALL start to load"); });
    IsOfferwallLoadedReactive.SetValue(false);
}

void AbstractMobileAdvertising::OnOfferwallLoaded()
{
    SendLog(std::string(OFFERWALL) + " loaded");
    IsOfferwallLoadedReactive.SetValue(true);
    Console("Offerwall Loaded");
    RaiseWatchStatus(WatchStatus::None);
}

void AbstractMobileAdvertising::OnOfferwallLoadFailed(const std::string& message)
{
    IsOfferwallLoadedReactive.SetValue(false);
    SendLog(std::string(OFFERWALL) + " failed: " + message);
    Console("Offerwall Load failed: " + message);
    // The error timeout is shared with the rewarded video, so one server setting governs both
    // retries.
    if (_loadingErrorTimeout >= 0) {
        errorOfferwallTimer = Schedule(static_cast<float>(_loadingErrorTimeout), [this] { LoadOfferwallAd(); });
    }
    Invoke(_onCloseOfferwall);
}

void AbstractMobileAdvertising::OnOfferwallOpened()
{
    SendLog(std::string(OFFERWALL) + " opened");
    Console("Offerwall opened");
}

void AbstractMobileAdvertising::OnOfferwallRewarded(const Params& data)
{
    SendLog(std::string(OFFERWALL) + " rewarded");
    Console("OFFERWALL reward data:");
    for (const auto& [key, value] : data) {
        // Strings are taken out directly because dump would put JSON quotes around them: "gold"
        // prints as gold, the number 5 as 5, and null as nothing.
        const std::string text = value.is_null() ? std::string() : value.is_string() ? value.get<std::string>() : value.dump();
        Console("OFFERWALL : " + key + " - " + text);
    }
    auto complete = std::exchange(_onCompleteOfferwall, nullptr);
    if (complete) {
        complete(data);
    }
}

void AbstractMobileAdvertising::OnOfferwallClosed()
{
    IsOfferwallLoadedReactive.SetValue(false);
    SendLog(std::string(OFFERWALL) + " closed");
    IsAdShowing = false;
    Console("Offerwall closed");
    RaiseWatchStatus(WatchStatus::Closed);
    if (_loadingSuccessTimeout >= 0) {
        Schedule(static_cast<float>(_loadingSuccessTimeout), [this] { LoadOfferwallAd(); });
    }
    Invoke(_onCloseOfferwall);
}

// --- Banner

void AbstractMobileAdvertising::BannerDestroy()
{
    IsBannerLoadedReactive.SetValue(false);
    CurrentBannerState.SetValue(State::NONE);
    // Makes OnBannerLoaded ignore a load that finishes after the destroy, and tells AdBannerView
    // that its next request has to load anew.
    BannerWasDestroyed = true;
}

// The base uses neither argument. Clearing BannerWasDestroyed is what lets OnBannerLoaded accept
// the result, so an override has to keep this step.
void AbstractMobileAdvertising::LoadBannerAd(AdSizeType, AdPosition)
{
    Game::ExecuteOnMainThread([this] { Console("Banner start to load"); });
    IsBannerLoadedReactive.SetValue(false);
    CurrentBannerState.SetValue(State::LOADING);
    BannerWasDestroyed = false;
}

void AbstractMobileAdvertising::OnBannerLoaded(const std::optional<Params>& params)
{
    SendLog(std::string(BANNER) + " loaded", WithParams(params));
    if (BannerWasDestroyed) {
        Console("Banner Was Destroyed Before Loaded");
        return;
    }
    // The notification is forced so that subscribers also hear of a new banner that arrives while
    // the flag is already true.
    IsBannerLoadedReactive.SetValueAndForceNotify(true);
    CurrentBannerState.SetValue(State::LOADED);
    Console("Banner Loaded");
}

void AbstractMobileAdvertising::OnBannerOpened()
{
    SendLog(std::string(BANNER) + " opened");
    Console("Banner opened");
}

// The work waits until the application is active, then 10 frames and 1 more. The loaded flag is
// read only then, so a banner that was destroyed or already closed in the meantime is not logged
// as closed again.
void AbstractMobileAdvertising::OnBannerClosed()
{
    engine::Handle<AbstractMobileAdvertising> self(this);
    WaitFromAppActivate().Done([self] {
        if (self) {
            self->AfterFrames(1, [self] {
                if (!self->IsBannerLoadedReactive.Value()) {
                    return;
                }
                self->CurrentBannerState.SetValue(State::NONE);
                self->SendLog(std::string(BANNER) + " closed");
                self->Console("Banner closed");
                self->IsBannerLoadedReactive.SetValue(false);
            });
        }
    });
}

void AbstractMobileAdvertising::OnBannerLoadFailed(const std::string& message)
{
    SendLog(std::string(BANNER) + " failed: " + message);
    // AdBannerView answers this state by calling BannerDestroy, whose base part moves it on to
    // NONE, so FAILED may be short-lived and the next failure counts as a change again.
    CurrentBannerState.SetValue(State::FAILED);
    IsBannerLoadedReactive.SetValue(false);
    Console("Banner Load Failed : " + message);
}

void AbstractMobileAdvertising::OnBannerPaidEvent(const std::string& message)
{
    SendLog(std::string(BANNER) + " paid event: " + message);
    Console("Banner Paid Event: " + message);
}
