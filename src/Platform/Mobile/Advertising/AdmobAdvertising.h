#pragma once
// The AdMob partner ("admob"): it serves native adverts that windows show in
// their own layout, and holds the banner unit id of the cinema's banner. It
// reads rewarded and interstitial unit ids but shows neither. The SDK is
// reached through the advert SDK stand-in.

#include "Platform/Mobile/Advertising/AbstractMobileAdvertising.h"

#include <cstdint>
#include <optional>
#include <string>

class AdmobAdvertising : public AbstractMobileAdvertising {
public:
    static constexpr const char* NAME = "admob";
    static constexpr const char* SDK = "admob";
    static constexpr const char* GA_RWRD = "ga_rwrd";
    static constexpr const char* GA_INT = "ga_int";
    static constexpr const char* GA_NATIVE_BANNER = "ga_nbanner";
    static constexpr const char* GA_BANNER = "ga_bn";
    // Registered with the SDK's request configuration so that test adverts are served here.
    static constexpr const char* TEST_DEVICE_ID = "5E1D7F0C3B9A42E68D0F1A2B3C4D5E6F";

    // The last revenue report of the native advert.
    struct AdValue {
        std::string CurrencyCode;
        int Precision = 0;
        // Millionths of the currency unit.
        std::int64_t Value = 0;
    };

    // The native advert loaded last, as the SDK gave it; shared by the whole game.
    static inline std::optional<engine::json::Value> NativeAd;
    static inline std::optional<AdValue> NativeAdValue;

    std::string Name() const override { return NAME; }
    bool IsNativeBannerPosible() const override { return NativeAd.has_value(); }
    // Only the first settings count; later ones are ignored.
    void UpdateData(const std::optional<PartnerSettings>& settings) override;

    // Asks for a new native advert; the shared one is gone until it loads.
    void LoadNativeBanner();
    // Tells the server, in the batched queue, that a native advert shows at the point.
    void OnNativeAdShow(int point);
    // "currencyCode", "precision" and "value" of the last revenue report; none without one.
    static std::optional<Params> GetAdOptions();
    void Log(const std::string& action, const engine::json::Value& arguments = {});

protected:
    void StartShowInterstitial() override {}
    void StartShowReward() override {}
    void Awake() override;
    void OnDestroy() override;

private:
    void OnSdkEvent(const std::string& event, const engine::json::Value& arguments);
    void OnInitialized(const engine::json::Value& adapters);
    void OnNativePaid(const engine::json::Value& arguments);

    std::string _adMobRewardId;
    std::string _adMobInterstitialId;
    std::string _adMobNativeBannerId;
    engine::Disposable _sdk;
};
