/*
 * Drives the mediation SDK and its ad-quality kit and turns their events into the partner base's
 * callbacks. UpdateData starts the quality kit when it has an app key, connects the listener, then
 * starts the advert units whose keys are new. Reward and interstitial loads wait for
 * init_completed; units that arrive later load at once. Events move to the main thread, where
 * OnSdkEvent offers them to the reward, interstitial and banner handlers in turn. Impressions take
 * their own path to the server log and the analytics partners.
 */
#include "Platform/Mobile/Advertising/IronSourceAdvertising.h"

#include "Game.h"
#include "GameLogger.h"
#include "Network/Logs/ServerLogs.h"
#include "Platform/Mobile/Advertising/FakeAdvertSdk.h"
#include "Platform/Mobile/Advertising/IronSourceAdInfoExtention.h"
#include "Platform/Mobile/Advertising/IronSourceServerSegment.h"
#include "Platform/Mobile/Analytics/MobileAnalytics.h"
#include "Platform/Mobile/Analytics/Partners/AppsFlyerPartner.h"
#include "Platform/Mobile/Analytics/Partners/FirebaseAnalyticsPartner.h"
#include "Platform/Mobile/Analytics/Partners/ImpressionData.h"
#include "Platform/Mobile/PlatformMobile.h"
#include "User/UserData.h"
#include "User/UserRegisterData.h"

#include "engine/render/ApplicationEvents.h"
#include "engine/scene/Handle.h"

#include <array>
#include <map>
#include <string_view>
#include <utility>

namespace {

using Params = AbstractMobileAdvertising::Params;

FakeAdvertSdk& Sdk() { return FakeAdvertSdk::Instance(); }

// The events whose record holds the advert's details under "info"; the others carry it bare.
const engine::json::Value& InfoOf(const engine::json::Value& arguments)
{
    // Static because a reference to it is returned, so the null value must outlive the call.
    static const engine::json::Value none;
    if (arguments.is_object() && arguments.contains("info")) {
        return arguments["info"];
    }
    return none;
}

// Keeps "no record" apart from an empty one: null gives nullopt, while an empty object still gives
// the full set of keys with blank values.
std::optional<Params> Dictionary(const engine::json::Value& adInfo)
{
    if (adInfo.is_null()) {
        return std::nullopt;
    }
    return IronSourceAdInfoExtention::ToDictionary(adInfo);
}

// A missing key, or a record that is not an object, gives an empty text. Values that are not
// strings are dumped as JSON, so code 12 gives "12" and a stored null gives "null".
std::string Text(const engine::json::Value& record, const char* key)
{
    const auto found = record.is_object() ? record.find(key) : record.end();
    if (!record.is_object() || found == record.end()) {
        return {};
    }
    return found->is_string() ? found->get<std::string>() : found->dump();
}

// A missing or non-numeric revenue counts as 0.0 here, so a caller that must tell unknown from
// zero has to look at the record itself, as OnImpression does for Firebase.
double Revenue(const engine::json::Value& record)
{
    const auto found = record.is_object() ? record.find("revenue") : record.end();
    return record.is_object() && found != record.end() && found->is_number() ? found->get<double>() : 0.0;
}

std::string DictionaryText(const engine::json::Value& adInfo)
{
    if (adInfo.is_null()) {
        return "null";
    }
    engine::json::Value text = engine::json::Value::object();
    // Going through ToDictionary means the log line shows the fixed set of keys and drops whatever
    // else the record holds.
    for (const auto& [key, value] : IronSourceAdInfoExtention::ToDictionary(adInfo)) {
        text[key] = value;
    }
    return text.dump();
}

// The impression keys the server's "af_ad_revenue" and the attribution partner take, in order.
constexpr std::array<const char*, 9> IMPRESSION_KEYS{"auctionId", "adUnit", "country", "ab", "segmentName",
    "placement", "instanceName", "instanceId", "precision"};

// Banner events that are only written to the console, with the head of their line.
const std::map<std::string, std::string> BANNER_LOG_EVENTS{
    {"banner_clicked", "BannerAdClickedEvent"},
    {"banner_screen_presented", "BannerAdScreenPresentedEvent"},
    {"banner_screen_dismissed", "BannerAdScreenDismissedEvent"},
    {"banner_left_application", "BannerAdLeftApplicationEvent"},
};

// Null while there is no mobile platform object, so OnImpression tests the pointer before it asks
// for a partner.
MobileAnalytics* Analytics()
{
    return Game::Mobile != nullptr ? Game::Mobile->Analytics.get() : nullptr;
}

} // namespace

void IronSourceAdvertising::OnDestroy()
{
    // The subscriptions end before the base cleans up, so no new SDK, user id or pause event
    // starts work for a partner that is going away.
    _sdk.Dispose();
    _adQuality.Dispose();
    _uidWatch.Dispose();
    _pauseWatch.Dispose();
    AbstractMobileAdvertising::OnDestroy();
}

void IronSourceAdvertising::UpdateData(const std::optional<PartnerSettings>& settings)
{
    // Missing settings leave Inited as it was, so a later call can still do the first set-up.
    if (!settings) {
        Console("Advert params not set");
        return;
    }
    if (auto appKey = settings->find(APP_KEY); appKey != settings->end()) {
        _appKey = appKey->second;
        // A changed app key is stored above, but the quality kit keeps the one it was started
        // with.
        if (!IsAdQualityStartInit) {
            InitAdQuality(_appKey);
        }
    }
    // The test suite's metadata has to reach the SDK before the init calls that follow.
    if (IsTestSuite) {
        Sdk().Invoke(SDK, "set_adapters_debug", true);
        Sdk().Invoke(SDK, "set_metadata", engine::json::Value{{"is_test_suite", "enable"}});
    }
    const auto read = [&settings](const char* key) {
        const auto found = settings->find(key);
        return found != settings->end() ? found->second : std::string();
    };
    const std::string reward = read(IS_RWRD);
    const std::string interstitial = read(IS_INT);
    const std::string banner = read(IS_BANNER);
    // A unit starts only when its key is given and none is stored yet. With "a" stored, a later
    // "b" or a repeated "a" changes nothing, so settings can be refreshed without a second init.
    const bool startReward = !reward.empty() && _ISRewardId.empty();
    const bool startInterstitial = !interstitial.empty() && _ISInterstitialId.empty();
    const bool startBanner = !banner.empty() && BannerUnitId.empty();
    // The listener has to be in place before the first init, or the completion event could be
    // missed.
    if (!Inited) {
        AddListeners();
    }
    if (startReward) {
        _ISRewardId = reward;
        StartUnit(reward, "REWARDED_VIDEO", "is_rwrd = ");
        // Before the SDK is ready the load is left to OnSdkInitCompleted, which finds the id
        // stored just above.
        if (_isSDKInited) {
            LoadRewardAd();
        }
    }
    if (startInterstitial) {
        _ISInterstitialId = interstitial;
        StartUnit(interstitial, "INTERSTITIAL", "is_int = ");
        if (_isSDKInited) {
            LoadInterstitialAd();
        }
    }
    // Nothing is loaded here, because a banner also needs a size and a position, which arrive with
    // LoadBannerAd.
    if (startBanner) {
        BannerUnitId = banner;
        StartUnit(banner, "BANNER", "is_bn = ");
    }
    Inited = true;
}

// Each unit gets its own init call with its own key as "app_key"; the key kept in _appKey goes to
// the quality kit instead.
void IronSourceAdvertising::StartUnit(const std::string& key, const std::string& unit, const std::string& logHead)
{
    Console(logHead + key);
    Sdk().Invoke(SDK, "init", engine::json::Value{{"app_key", key}, {"unit", unit}});
}

void IronSourceAdvertising::AddListeners()
{
    if (_listening) {
        return;
    }
    _listening = true;
    // Metadata goes in ahead of the first init, which UpdateData sends after this method returns.
    if (!_isSDKInited) {
        Sdk().Invoke(SDK, "set_metadata", engine::json::Value{{"is_child_directed", "false"}});
    }
    engine::Handle<IronSourceAdvertising> self(this);
    _sdk = Sdk().Connect(SDK, [self](const std::string& event, const engine::json::Value& arguments) {
        // The ad-quality kit takes the revenue in the SDK's own event; the rest waits for the main thread.
        if (event == "rewarded" && !InfoOf(arguments).is_null()) {
            ReportAdQualityRevenue(AD_TYPE_REWARDED_VIDEO, InfoOf(arguments));
        } else if (event == "interstitial_show_succeeded" && !arguments.is_null()) {
            // This event is itself the advert's record, unlike "rewarded", which nests the record
            // under "info".
            ReportAdQualityRevenue(AD_TYPE_INTERSTITIAL, arguments);
        }
        // The event and its arguments are captured as copies, since the references end with this
        // call. The handle is tested on the main thread because the partner may be gone by then.
        Game::ExecuteOnMainThread([self, event, arguments] {
            if (self) {
                self->OnSdkEvent(event, arguments);
            }
        });
    });
    // Both pausing and resuming are passed on, as true and false. The lambda uses nothing of this
    // object and therefore needs no handle.
    _pauseWatch = engine::ApplicationEvents::Pause.Subscribe([](bool paused) { Sdk().Invoke(SDK, "on_pause", paused); });
}

// Each handler returns whether it knew the name, so the search stops at the first match. The
// banner handler comes last and its result is not used, so an unknown event is dropped silently.
void IronSourceAdvertising::OnSdkEvent(const std::string& event, const engine::json::Value& arguments)
{
    if (event == "init_completed") {
        OnSdkInitCompleted();
    } else if (event == "impression") {
        OnImpression(arguments);
    } else if (!OnRewardEvent(event, arguments) && !OnInterstitialEvent(event, arguments)) {
        OnBannerEvent(event, arguments);
    }
}

void IronSourceAdvertising::OnSdkInitCompleted()
{
    // From here on UpdateData loads new units by itself; the loads below serve those whose keys
    // came before the SDK was ready.
    _isSDKInited = true;
    if (IsTestSuite) {
        Sdk().Invoke(SDK, "launch_test_suite");
    }
    Console("SdkInitializationCompletedEvent");
    if (!_ISRewardId.empty()) {
        LoadRewardAd();
    }
    if (!_ISInterstitialId.empty()) {
        LoadInterstitialAd();
    }
}

bool IronSourceAdvertising::OnRewardEvent(const std::string& event, const engine::json::Value& arguments)
{
    if (event == "reward_available") {
        // Remembered because LoadRewardAd sends no request of its own and answers from this flag,
        // for example when the next load is asked for after a show.
        _lastLoadRewardState = true;
        OnRewardLoaded();
        SendLog(std::string(REWARD) + " available", WithParams(Dictionary(arguments)));
        Console("Reward available");
    } else if (event == "reward_unavailable") {
        // The base is not told. The flag only affects the next LoadRewardAd, and StartShowReward
        // asks the SDK again before it shows anything.
        _lastLoadRewardState = false;
    } else if (event == "reward_load_failed") {
        // Availability comes from the available and unavailable events alone.
    } else if (event == "reward_opened") {
        OnRewardOpened(Dictionary(arguments));
    } else if (event == "reward_closed") {
        OnRewardClosed(Dictionary(arguments));
    } else if (event == "rewarded") {
        OnRewarded(Text(arguments, "placement"), Dictionary(InfoOf(arguments)));
    } else if (event == "reward_show_failed") {
        SendLog(std::string(REWARD) + " show failed: " + Text(arguments, "code") + " - " + Text(arguments, "description"),
            WithParams(Dictionary(InfoOf(arguments))));
        // A failed show must still end in a close, without a reward before it, so that the side
        // waiting for this advert is released.
        OnRewardClosed(std::nullopt);
    } else if (event == "reward_clicked") {
        Console("RewardedVideoAdClickedEvent, name = " + Text(arguments, "placement") +
            ", info = " + DictionaryText(InfoOf(arguments)));
    } else {
        return false;
    }
    return true;
}

bool IronSourceAdvertising::OnInterstitialEvent(const std::string& event, const engine::json::Value& arguments)
{
    if (event == "interstitial_ready") {
        OnInterstitialLoaded(Dictionary(arguments));
    } else if (event == "interstitial_load_failed") {
        // Code and description are joined into one text: 12 and "No fill" give "12 - No fill".
        OnInterstitialLoadFailed(Text(arguments, "code") + " - " + Text(arguments, "description"));
    } else if (event == "interstitial_opened") {
        OnInterstitialOpened(Dictionary(arguments));
    } else if (event == "interstitial_closed") {
        OnInterstitialClosed(Dictionary(arguments));
    } else if (event == "interstitial_clicked") {
        Console("InterstitialAdClickedEvent, info: " + DictionaryText(arguments));
    } else if (event == "interstitial_show_succeeded") {
        Console("InterstitialAdShowSucceededEvent, info: " + DictionaryText(arguments));
    } else if (event == "interstitial_show_failed") {
        SendLog(std::string(INTERSTITIAL) + " show failed: " + Text(arguments, "code") + " - " +
                Text(arguments, "description"),
            WithParams(Dictionary(InfoOf(arguments))));
        // Ends the show for the waiting side, as the failed reward does.
        OnInterstitialClosed(std::nullopt);
    } else {
        return false;
    }
    return true;
}

bool IronSourceAdvertising::OnBannerEvent(const std::string& event, const engine::json::Value& arguments)
{
    if (event == "banner_loaded") {
        // BannerShow logs this raw record, while BannerParams holds the dictionary form. A null
        // record empties both, so details of an earlier banner do not linger.
        _lastBannerAdInfo = arguments.is_null() ? std::nullopt : std::optional<engine::json::Value>(arguments);
        const auto dictionary = Dictionary(arguments);
        BannerParams = dictionary.value_or(Params{});
        // A newly loaded banner has not been logged as opened, so the next BannerShow logs it.
        _wasBannerShowed = false;
        OnBannerLoaded(dictionary);
    } else if (event == "banner_load_failed") {
        OnBannerLoadFailed("code: " + Text(arguments, "code") + ", description: " + Text(arguments, "description"));
    } else if (auto found = BANNER_LOG_EVENTS.find(event); found != BANNER_LOG_EVENTS.end()) {
        Console(found->second + ", adInfo: " + DictionaryText(arguments));
    } else {
        return false;
    }
    return true;
}

// Uses no state of the partner, so the listener can call it without the handle and before the hop
// to the main thread. A record without a numeric revenue is still reported, with 0.0.
void IronSourceAdvertising::ReportAdQualityRevenue(int adType, const engine::json::Value& adInfo)
{
    const double revenue = Revenue(adInfo);
    ServerLogs::SendLog("ad_qual", ServerLogs::Params{{"MediationNetwork", MEDIATION_SELF}, {"AdType", adType},
                                       {"Revenue", revenue}});
    Sdk().Invoke(AD_QUALITY_SDK, "send_custom_mediation_revenue",
        engine::json::Value{{"mediation_network", MEDIATION_SELF}, {"ad_type", adType}, {"revenue", revenue}});
}

void IronSourceAdvertising::OnImpression(const engine::json::Value& impression)
{
    Console("ImpressionSuccessEvent allData: " + Text(impression, "allData"));
    // The log line above copes with null because Text then gives an empty string; the steps below
    // need a record.
    if (impression.is_null()) {
        return;
    }
    ServerLogs::Params extra;
    std::map<std::string, std::string> additional;
    // The same texts go to two receivers: extra to the server log, additional to the attribution
    // partner. A missing key is sent as an empty text, not left out.
    for (const char* key : IMPRESSION_KEYS) {
        extra.insert_or_assign(key, engine::json::Value(Text(impression, key)));
        additional[key] = Text(impression, key);
    }
    const std::string unit = Text(impression, "adUnit");
    // Banner impressions skip the server log and the attribution partner, but still reach the
    // Firebase call further down.
    if (unit == "banner") {
        Console("ImpressionSuccessEvent adUnit: " + unit + " - Ignore!");
    } else {
        ServerLogs::SendLog("af_ad_revenue", extra);
        Console("ImpressionSuccessEvent adUnit: " + unit + " - Send!");
        MobileAnalytics* analytics = Analytics();
        if (auto appsFlyer = analytics != nullptr ? analytics->AppsFlyer() : nullptr) {
            // std::to_string writes six decimals, so 0.0123 goes out as "0.012300" and an amount
            // such as 0.0000004 as "0.000000".
            appsFlyer->LogAdRevenue(AppsFlyerServiceStandIn::Revenue{
                {{"monetizationNetwork", Text(impression, "adNetwork")}, {"mediationNetwork", "IronSource"},
                    {"currency", "USD"}, {"revenue", std::to_string(Revenue(impression))}},
                std::move(additional)});
        }
    }
    MobileAnalytics* analytics = Analytics();
    if (auto firebase = analytics != nullptr ? analytics->Firebase() : nullptr) {
        const auto found = impression.find("revenue");
        // Unlike Revenue, this keeps a missing amount as nullopt, so it is not reported as an
        // impression that earned zero.
        const bool hasRevenue = found != impression.end() && found->is_number();
        firebase->LogIronSourceImpressionData(ImpressionData{Text(impression, "adNetwork"),
            Text(impression, "instanceName"), unit, hasRevenue ? std::optional<double>(found->get<double>()) : std::nullopt});
    }
}

void IronSourceAdvertising::InitAdQuality(const std::string& appKey)
{
    // Set before the outcome is known and not cleared on failure, so UpdateData does not start the
    // kit a second time.
    IsAdQualityStartInit = true;
    GameLogger::debug(std::string(TAG_AD_QUALITY) + "Start initializing");
    engine::json::Value configuration{{"log_level", "verbose"}};
    // Without a loaded user the kit starts with no id; the subscription at the end of this method
    // supplies one when the uid changes.
    if (Game::User != nullptr) {
        configuration["user_id"] = Game::User->Uid();
    } else {
        GameLogger::warning(std::string(TAG_AD_QUALITY) + "NO USER ID FOR AD QUALITY");
    }
    engine::Handle<IronSourceAdvertising> self(this);
    _adQuality = Sdk().Connect(AD_QUALITY_SDK, [self](const std::string& event, const engine::json::Value& arguments) {
        Game::ExecuteOnMainThread([self, event, arguments] {
            if (!self) {
                return;
            }
            if (event == "init_success") {
                self->adQualitySdkInitSuccess();
            } else if (event == "init_failed") {
                self->adQualitySdkInitFailed(arguments.value("error", 0), arguments.value("message", std::string()));
            }
        });
    });
    // Sent after Connect, so the success or failure event finds a listener.
    Sdk().Invoke(AD_QUALITY_SDK, "initialize", engine::json::Value{{"app_key", appKey}, {"configuration", configuration}});
    _uidWatch = UserRegisterData::UidReactive.Subscribe([self](const std::string&) {
        if (self) {
            self->OnChangeUserUid();
        }
    });
}

void IronSourceAdvertising::adQualitySdkInitSuccess()
{
    GameLogger::debug(std::string(TAG_AD_QUALITY) + "adQualitySdkInitSuccess");
    // A promise settles once, so a repeated success event must not resolve it again.
    if (AdQualityInit.IsPending()) {
        AdQualityInit.Resolve();
    }
}

void IronSourceAdvertising::adQualitySdkInitFailed(int, const std::string& message)
{
    // The promise stays pending, so user id changes waiting on it are not sent unless a success
    // event follows.
    GameLogger::debug(std::string(TAG_AD_QUALITY) + "adQualitySdkInitFailed; error = " + message);
}

void IronSourceAdvertising::OnChangeUserUid()
{
    if (Game::User == nullptr || Game::User->Uid().empty()) {
        return;
    }
    // The change is held until the kit has started. The uid is read when the callback runs, so
    // changes to "A" and then "B" before that both send "B". The user is tested again because it
    // may be gone by then.
    AdQualityInit.Done([] {
        if (Game::User == nullptr) {
            return;
        }
        const std::string uid = Game::User->Uid();
        GameLogger::debug(std::string(TAG_AD_QUALITY) + " UID changed to " + uid);
        Sdk().Invoke(AD_QUALITY_SDK, "change_user_id", uid);
    });
}

void IronSourceAdvertising::UpdateSegment(const IronSourceServerSegment& segment)
{
    // The same four values go to the SDK and the server log, but the creation date has a different
    // key in each: "user_creation_date" here, "user_creation_data" in the log.
    Sdk().Invoke(SDK, "set_segment",
        engine::json::Value{{"level", segment.Level}, {"is_paying", segment.IsPaying},
            {"user_creation_date", segment.UserCreationData}, {"iap_total", segment.IapTotal}});
    ServerLogs::SendLog("iron_source_set_segment",
        ServerLogs::Params{{"level", segment.Level}, {"user_creation_data", segment.UserCreationData},
            {"is_paying", segment.IsPaying}, {"iap_total", segment.IapTotal}});
}

void IronSourceAdvertising::BannerShow()
{
    Sdk().Invoke(SDK, "display_banner");
    // The display call above is repeated because the banner may have been hidden, but its opening
    // is logged once for each loaded banner.
    if (_wasBannerShowed) {
        return;
    }
    _wasBannerShowed = true;
    Params params;
    if (_lastBannerAdInfo) {
        params.insert_or_assign("params", engine::json::Value(_lastBannerAdInfo->dump()));
    }
    SendLog(std::string(BANNER) + " opened", params);
    engine::Handle<IronSourceAdvertising> self(this);
    Game::ExecuteOnMainThread([self] {
        if (self) {
            self->Console("Banner opened");
        }
    });
}

void IronSourceAdvertising::BannerHide() { Sdk().Invoke(SDK, "hide_banner"); }

void IronSourceAdvertising::BannerDestroy()
{
    // Forgets the old record and the shown flag, so a later BannerShow logs again and carries no
    // details of the destroyed banner.
    _lastBannerAdInfo.reset();
    BannerParams = Params{};
    _wasBannerShowed = false;
    AbstractMobileAdvertising::BannerDestroy();
    Sdk().Invoke(SDK, "destroy_banner");
}

// The anchored adaptive banner is the standard size with the adaptive flag set, not a size of its
// own. A size without a case here becomes LARGE.
engine::json::Value IronSourceAdvertising::BannerSizeOf(AdSizeType adSize)
{
    switch (adSize) {
    case AdSizeType::Standard:
        return engine::json::Value{{"size", "BANNER"}, {"adaptive", false}};
    case AdSizeType::SmartBanner:
        return engine::json::Value{{"size", "SMART"}, {"adaptive", false}};
    case AdSizeType::AnchoredAdaptive:
        return engine::json::Value{{"size", "BANNER"}, {"adaptive", true}};
    default:
        return engine::json::Value{{"size", "LARGE"}, {"adaptive", false}};
    }
}

// Only the screen edge is kept: TopLeft gives "TOP", and a position not listed here gives
// "BOTTOM".
std::string IronSourceAdvertising::BannerPositionOf(AdPosition position)
{
    switch (position) {
    case AdPosition::Top:
    case AdPosition::TopLeft:
    case AdPosition::TopRight:
        return "TOP";
    default:
        return "BOTTOM";
    }
}

void IronSourceAdvertising::LoadBannerAd(AdSizeType adSize, AdPosition position)
{
    AbstractMobileAdvertising::LoadBannerAd(adSize, position);
    engine::json::Value arguments = BannerSizeOf(adSize);
    // The position joins the size in one object: Standard at Top sends size "BANNER", adaptive
    // false and position "TOP".
    arguments["position"] = BannerPositionOf(position);
    Sdk().Invoke(SDK, "load_banner", std::move(arguments));
}

void IronSourceAdvertising::LoadInterstitialAd()
{
    AbstractMobileAdvertising::LoadInterstitialAd();
    Sdk().Invoke(SDK, "load_interstitial");
}

// Sends no request, because the mediation fetches rewarded videos by itself. If one was already
// reported, the base hears of it at once; otherwise it hears when "reward_available" arrives.
void IronSourceAdvertising::LoadRewardAd()
{
    AbstractMobileAdvertising::LoadRewardAd();
    if (_lastLoadRewardState) {
        OnRewardLoaded();
    }
}

void IronSourceAdvertising::LoadOfferwallAd()
{
    AbstractMobileAdvertising::LoadOfferwallAd();
    // Answers from the remembered state, as the reward load does, and sends the SDK no request.
    if (_lastLoadOfferwallState) {
        OnOfferwallLoaded();
    }
}

void IronSourceAdvertising::StartShowInterstitial()
{
    // Readiness may have changed since the load, so the SDK is asked at the last moment. When it
    // says no, no close event will come, so the close is reported here.
    if (Sdk().Ask(SDK, "is_interstitial_ready")) {
        Sdk().Invoke(SDK, "show_interstitial");
    } else {
        OnInterstitialClosed(std::nullopt);
    }
}

void IronSourceAdvertising::StartShowReward()
{
    // The same check for rewarded videos; a close without a reward is what tells the waiting side
    // that nothing was earned.
    if (Sdk().Ask(SDK, "is_rewarded_video_available")) {
        Sdk().Invoke(SDK, "show_rewarded_video");
    } else {
        OnRewardClosed(std::nullopt);
    }
}
