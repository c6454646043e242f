#pragma once
// The IronSource partner ("iron_source"): rewarded videos, interstitials and
// banners of the mediation SDK, each unit started with the first app key the
// server names for it, and the ad-quality kit that takes the rewarded and
// interstitial revenue. Every paid impression but a banner's goes to the
// server and the attribution partner; all go to the analytics partner. Both
// SDKs are reached through the advert SDK stand-in.

#include "Platform/Mobile/Advertising/AbstractMobileAdvertising.h"

#include "engine/core/Disposable.h"
#include "engine/core/Promise.h"
#include "engine/json/Value.h"

#include <optional>
#include <string>

struct IronSourceServerSegment;

class IronSourceAdvertising : public AbstractMobileAdvertising {
public:
    static constexpr const char* NAME = "iron_source";
    static constexpr const char* SDK = "ironsource";
    static constexpr const char* AD_QUALITY_SDK = "ad_quality";
    static constexpr const char* APP_KEY = "app_key_ad_quality";
    static constexpr const char* IS_RWRD = "is_rwrd";
    static constexpr const char* IS_INT = "is_int";
    static constexpr const char* IS_BANNER = "is_bn";
    static constexpr const char* TAG_AD_QUALITY = "[AD_QUALITY] ";
    // The ad-quality kit's codes of a custom revenue report.
    static constexpr int MEDIATION_SELF = 6;
    static constexpr int AD_TYPE_REWARDED_VIDEO = 4;
    static constexpr int AD_TYPE_INTERSTITIAL = 1;

    // Set by the loading chain from the server-address answer.
    static inline bool IsTestSuite = false;

    std::string Name() const override { return NAME; }
    void UpdateData(const std::optional<PartnerSettings>& settings) override;
    void BannerShow() override;
    void BannerHide() override;
    void BannerDestroy() override;
    void LoadBannerAd(AdSizeType adSize, AdPosition position) override;
    void LoadInterstitialAd() override;
    void LoadRewardAd() override;
    void LoadOfferwallAd() override;

    // Sets the mediation's user segment and tells the server.
    static void UpdateSegment(const IronSourceServerSegment& segment);
    void InitAdQuality(const std::string& appKey);
    void AddListeners();
    void OnChangeUserUid();
    // The ad-quality kit's answers to its initialisation.
    void adQualitySdkInitSuccess();
    void adQualitySdkInitFailed(int error, const std::string& message);

    // The SDK's banner size and position for the game's.
    static engine::json::Value BannerSizeOf(AdSizeType adSize);
    static std::string BannerPositionOf(AdPosition position);

    bool IsAdQualityStartInit = false;
    engine::Promise<void> AdQualityInit;

protected:
    void StartShowInterstitial() override;
    void StartShowReward() override;
    void StartShowOfferwall() override {}
    void OnDestroy() override;

private:
    void OnSdkEvent(const std::string& event, const engine::json::Value& arguments);
    bool OnRewardEvent(const std::string& event, const engine::json::Value& arguments);
    bool OnInterstitialEvent(const std::string& event, const engine::json::Value& arguments);
    bool OnBannerEvent(const std::string& event, const engine::json::Value& arguments);
    void OnSdkInitCompleted();
    void OnImpression(const engine::json::Value& impression);
    // Built, logged and handed to the ad-quality kit at once, off the main thread too.
    static void ReportAdQualityRevenue(int adType, const engine::json::Value& adInfo);
    void StartUnit(const std::string& key, const std::string& unit, const std::string& logHead);

    std::string _ISRewardId;
    std::string _ISInterstitialId;
    std::string _appKey;
    bool _isSDKInited = false;
    bool _lastLoadRewardState = false;
    bool _lastLoadOfferwallState = false;
    std::optional<engine::json::Value> _lastBannerAdInfo;
    bool _wasBannerShowed = false;
    bool _listening = false;
    engine::Disposable _sdk;
    engine::Disposable _adQuality;
    engine::Disposable _uidWatch;
    engine::Disposable _pauseWatch;
};
