#pragma once
// The partner of test players ("test_ad"): loads are answered 3 seconds later
// and shows are information windows, so a tester sees the advert road run
// without an advert network.

#include "Platform/Mobile/Advertising/AbstractMobileAdvertising.h"

class TestAdvertising : public AbstractMobileAdvertising {
public:
    static constexpr float LOAD_SECONDS = 3.0f;
    static constexpr float REWARD_SECONDS = 5.0f;

    std::string Name() const override { return "test_ad"; }
    // True when the AdMob partner holds a native advert.
    bool IsNativeBannerPosible() const override;
    void UpdateData(const std::optional<PartnerSettings>& settings) override;
    void LoadBannerAd(AdSizeType adSize, AdPosition position) override;
    void LoadInterstitialAd() override;
    void LoadRewardAd() override;

protected:
    void StartShowInterstitial() override;
    void StartShowReward() override;
};
