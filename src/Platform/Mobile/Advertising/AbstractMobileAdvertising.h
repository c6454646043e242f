#pragma once
// The common base of every advert partner: one adapter over an advert network
// or an in-game advert source, attached to the game's host object. It keeps the
// load state of each format, runs the show protocol of rewarded videos,
// interstitials and offer walls, keeps the banner state machine, schedules the
// reloads and reports every step to the server as an "ad" behaviour log. A
// partner fills the abstract operations and calls the On... reports when its
// source reports an event (on the main thread).

#include "Platform/Mobile/Advertising/AdSizeType.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/core/Reactive.h"
#include "engine/json/OrderedMap.h"
#include "engine/json/Value.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

class AbstractMobileAdvertising : public engine::Component {
public:
    using PartnerSettings = std::map<std::string, std::string>;
    using Params = engine::json::OrderedMap<std::string, engine::json::Value>;
    using CompleteCallback = std::function<void(const std::optional<Params>&)>;
    using Callback = std::function<void()>;

    enum class State { NONE = 0, LOADING = 1, LOADED = 2, FAILED = 3 };
    enum class AdPosition { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5, Center = 6 };

    static constexpr std::string_view INTERSTITIAL = "INTERSTITIAL";
    static constexpr std::string_view REWARD = "REWARD";
    static constexpr std::string_view OFFERWALL = "OFFERWALL";
    static constexpr std::string_view BANNER = "BANNER";
    static constexpr std::string_view LOADING_ERROR_TIMEOUT = "err_timeout";
    static constexpr std::string_view LOADING_SUCCESS_TIMEOUT = "succ_timeout";
    static constexpr std::string_view AD_ACTION = "ad";
    static constexpr std::string_view INTERSTITIAL_LOCK_KEY = "Interstitial show";
    static constexpr std::string_view REWARD_LOCK_KEY = "Reward show";
    // Fixed delays of the interstitial, which the settings do not change.
    static constexpr float INTERSTITIAL_RETRY_SECONDS = 30.0f;
    static constexpr float INTERSTITIAL_RELOAD_SECONDS = 5.0f;

    // The key in the controller's table and in the server's partner settings.
    virtual std::string Name() const = 0;
    virtual bool IsNativeBannerPosible() const { return false; }
    // Reads the partner's unit ids and keys, sets Inited and starts the first loads.
    virtual void UpdateData(const std::optional<PartnerSettings>& settings) = 0;

    virtual void BannerShow() {}
    virtual void BannerHide() {}
    virtual void BannerDestroy();
    virtual void LoadBannerAd(AdSizeType adSize, AdPosition position);
    virtual void LoadInterstitialAd();
    virtual void LoadRewardAd();
    virtual void LoadOfferwallAd();

    // "err_timeout" and "succ_timeout" when present; a value that is no
    // decimal integer throws std::invalid_argument.
    void UpdateServerSettings(const std::optional<PartnerSettings>& settings);
    // False, with no callback, when no rewarded video is loaded.
    bool ShowRewardAd(int adType, CompleteCallback onComplete, Callback onClose);
    // Without an interstitial loaded only onFail runs; otherwise onComplete runs at the close.
    void ShowInterstitial(int adPoint, CompleteCallback onComplete, Callback onFail);
    void ShowOfferwallAd(CompleteCallback onComplete, Callback onClose);
    void SendLog(const std::string& status);
    void SendLog(const std::string& status, const Params& additional);
    // Resolved once the application is active again and 10 more frames have passed.
    engine::Promise<void> WaitFromAppActivate();

    void OnBannerLoaded(const std::optional<Params>& params);
    void OnBannerOpened();
    void OnBannerClosed();
    void OnBannerLoadFailed(const std::string& message);
    virtual void OnBannerPaidEvent(const std::string& message);
    void OnInterstitialLoaded(const std::optional<Params>& params);
    virtual void OnInterstitialLoadFailed(const std::string& message);
    void OnInterstitialOpened(const std::optional<Params>& params);
    void OnInterstitialClosed(const std::optional<Params>& params);
    void OnRewardLoaded();
    virtual void OnRewardLoadFailed(const std::string& message);
    void OnRewardOpened(const std::optional<Params>& params);
    void OnRewarded(const std::string& message, const std::optional<Params>& params);
    void OnRewardClosed(const std::optional<Params>& params);
    void OnRewardComplete();
    void OnOfferwallLoaded();
    void OnOfferwallLoadFailed(const std::string& message);
    void OnOfferwallOpened();
    void OnOfferwallRewarded(const Params& data);
    void OnOfferwallClosed();

    // "[ADS][NAME] ": the head of every console line of the partner.
    std::string TAG() const;
    bool IsBannerLoading() const { return CurrentBannerState.Value() == State::LOADING; }
    bool IsBannerLoaded() const { return CurrentBannerState.Value() == State::LOADED; }
    bool IsBannerFailed() const { return CurrentBannerState.Value() == State::FAILED; }
    bool IsBannerPossible() const { return !BannerUnitId.empty() || IsBannerLoading() || IsBannerLoaded(); }

    engine::ReactiveProperty<bool> IsRewardLoadedReactive{false};
    engine::ReactiveProperty<bool> IsInterstitialLoadedReactive{false};
    engine::ReactiveProperty<bool> IsOfferwallLoadedReactive{false};
    engine::ReactiveProperty<bool> IsBannerLoadedReactive{false};
    engine::ReactiveProperty<State> CurrentBannerState{State::NONE};
    std::int64_t LastInterstitialTime = 0;
    std::int64_t LastInterstitialWatchTime = 0;
    bool IsAdShowing = false;
    bool Inited = false;
    std::string BannerUnitId;
    Params BannerParams;
    bool BannerWasDestroyed = true;
    // The pending retries after a failed load, so that a partner can cancel them.
    engine::Disposable errorRewardTimer;
    engine::Disposable errorInterstitialTimer;
    engine::Disposable errorOfferwallTimer;

protected:
    virtual void StartShowInterstitial() = 0;
    virtual void StartShowReward() = 0;
    virtual void StartShowOfferwall() {}
    void OnDestroy() override;

    // A real-time delayed call that ends with the partner; disposing the handle cancels it.
    engine::Disposable Schedule(float seconds, std::function<void()> action);
    // Runs `action` on the main thread, `frames` frames from now, while the partner lives.
    void AfterFrames(int frames, std::function<void()> action);
    void Console(const std::string& text) const;
    // The advert point of the rewarded video in progress; 0 when none.
    int LastRewardType() const { return _lastRewardType; }
    // {"params": the record} for a log; nothing without one.
    static Params WithParams(const std::optional<Params>& params);
    // Ends a show that began but has nothing to play: no longer showing, the
    // game no longer held; no callback runs, as nothing was watched.
    void EndUnplayedShow(bool isInterstitial);

private:
    void HoldGame(std::string_view lockKey);
    static void ReleaseGame(std::string_view lockKey);
    // Sends the pre-show command first when the server asked for it.
    void StartShow(int adPoint, bool isInterstitial, std::function<void()> start);
    void OnPreShowRefused(bool isInterstitial);
    void FinishRewardClose(const std::optional<Params>& params);

    int _loadingErrorTimeout = 15;
    int _loadingSuccessTimeout = 2;
    int _lastRewardType = 0;
    CompleteCallback _onCompleteReward;
    Callback _onCloseReward;
    CompleteCallback _onCompleteOfferwall;
    Callback _onCloseOfferwall;
    engine::CompositeDisposable _timers;
};
