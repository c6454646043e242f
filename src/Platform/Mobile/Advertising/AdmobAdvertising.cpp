/*
 * Carries native adverts between the AdMob SDK and the game. Awake opens the event connection,
 * UpdateData stores the unit ids and starts the SDK, and the "initialized" event leads through
 * OnInitialized to the first LoadNativeBanner. Other events come back through OnSdkEvent, which
 * fills the static NativeAd and NativeAdValue. The first tells whether a native advert can be
 * shown; the second supplies the revenue figures that GetAdOptions puts into server reports.
 */
#include "Platform/Mobile/Advertising/AdmobAdvertising.h"

#include "Game.h"
#include "GameLogger.h"
#include "Network/Logs/ServerLogs.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Adverts/ShowAdOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Platform/Mobile/Advertising/FakeAdvertSdk.h"

#include "engine/core/Waits.h"
#include "engine/scene/Handle.h"

#include <utility>

namespace {

// The native loader's plain events and the log action of each.
const std::map<std::string, std::string> NATIVE_LOG_EVENTS{
    {"native_clicked", "OnNativeAdClicked"},
    {"native_closed", "OnNativeAdClosed"},
    {"native_impression", "OnNativeAdImpression"},
    {"native_opening", "OnNativeAdOpening"},
    {"native_failed", "OnAdFailedToLoad"},
};

FakeAdvertSdk& Sdk() { return FakeAdvertSdk::Instance(); }

} // namespace

void AdmobAdvertising::Awake()
{
    engine::Handle<AdmobAdvertising> self(this);
    // The callback holds a handle, not a bare pointer, so an event that arrives after the
    // component is gone is dropped.
    _sdk = Sdk().Connect(SDK, [self](const std::string& event, const engine::json::Value& arguments) {
        if (self) {
            self->OnSdkEvent(event, arguments);
        }
    });
}

void AdmobAdvertising::OnDestroy()
{
    _sdk.Dispose();
    AbstractMobileAdvertising::OnDestroy();
}

void AdmobAdvertising::Log(const std::string& action, const engine::json::Value& arguments)
{
    // The text is built before the hop to the main thread, so the queued call needs neither this
    // object nor the arguments. Null arguments leave nothing after "args = ".
    const std::string text = TAG() + action + "; args = " + (arguments.is_null() ? std::string() : arguments.dump());
    Game::ExecuteOnMainThread([text] { GameLogger::debug(text); });
}

void AdmobAdvertising::UpdateData(const std::optional<PartnerSettings>& settings)
{
    if (Inited) {
        return;
    }
    Console("Init");
    if (!settings) {
        Console("Advert params not set");
        return;
    }
    // Set only once settings exist, so a call without them leaves the partner open to a later one.
    Inited = true;
    const std::pair<const char*, std::string*> ids[] = {
        {GA_RWRD, &_adMobRewardId}, {GA_INT, &_adMobInterstitialId}, {GA_NATIVE_BANNER, &_adMobNativeBannerId},
        {GA_BANNER, &BannerUnitId}};
    // The ids must be in place before "initialize", because OnInitialized loads a native advert
    // only when its unit id is not empty. A key missing from the settings leaves its id as it was.
    for (const auto& [key, target] : ids) {
        if (auto found = settings->find(key); found != settings->end()) {
            *target = found->second;
            Console(std::string(key) + " = " + found->second);
        }
    }
    Sdk().Invoke(SDK, "set_test_device", engine::json::Value(TEST_DEVICE_ID));
    Sdk().Invoke(SDK, "initialize");
}

void AdmobAdvertising::OnSdkEvent(const std::string& event, const engine::json::Value& arguments)
{
    if (event == "initialized") {
        Game::ExecuteOnUpdate([this, arguments] { OnInitialized(arguments); });
    } else if (event == "native_loaded") {
        NativeAd = arguments;
        Log("OnNativeAdLoaded", arguments);
    } else if (event == "native_paid") {
        OnNativePaid(arguments);
    } else if (auto found = NATIVE_LOG_EVENTS.find(event); found != NATIVE_LOG_EVENTS.end()) {
        Log(found->second, arguments);
    }
}

void AdmobAdvertising::OnInitialized(const engine::json::Value& adapters)
{
    if (adapters.is_object()) {
        for (const auto& [name, ready] : adapters.items()) {
            const std::string status = "Adapter: " + name + (ready == true ? " is initialized." : " not ready.");
            Console(status);
            SendLog(status);
        }
    }
    Console("Initialized async");
    AfterFrames(1, [this] {
        if (!_adMobNativeBannerId.empty()) {
            LoadNativeBanner();
        }
    });
}

void AdmobAdvertising::LoadNativeBanner()
{
    if (!Inited || _adMobNativeBannerId.empty()) {
        Console("LoadNativeBanner failed. Banner is not inited");
        return;
    }
    Console("LoadNativeBanner");
    // Both are cleared before the request: cleared after it, they would wipe an answer given
    // during Invoke. Without clearing, the old advert's revenue would be reported for the new one.
    NativeAd.reset();
    NativeAdValue.reset();
    Sdk().Invoke(SDK, "load_native", engine::json::Value(_adMobNativeBannerId));
}

void AdmobAdvertising::OnNativePaid(const engine::json::Value& arguments)
{
    if (!arguments.is_object()) {
        return;
    }
    AdValue value;
    value.CurrencyCode = arguments.value("currencyCode", std::string());
    value.Precision = arguments.value("precision", 0);
    value.Value = arguments.value("value", std::int64_t{0});
    // Stored before the log call, whose options are read back from it by GetAdOptions. A "value"
    // of 2500 goes out unscaled and means 0.0025 of the currency unit.
    NativeAdValue = value;
    ServerLogs::SendLog("nbanner", GetAdOptions());
    Log("OnPaidEvent", arguments);
}

std::optional<AdmobAdvertising::Params> AdmobAdvertising::GetAdOptions()
{
    if (!NativeAdValue) {
        return std::nullopt;
    }
    return Params{{"currencyCode", engine::json::Value(NativeAdValue->CurrencyCode)},
        {"precision", engine::json::Value(NativeAdValue->Precision)}, {"value", engine::json::Value(NativeAdValue->Value)}};
}

void AdmobAdvertising::OnNativeAdShow(int point)
{
    if (Game::Network == nullptr || Game::Network->QueryManager == nullptr) {
        return;
    }
    // Before a revenue event has come the options are none, and the show is still reported.
    Game::Network->QueryManager->MultiRequest(std::make_shared<ShowAdOperation>(point, "show", GetAdOptions())).Done();
}
