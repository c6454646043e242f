#pragma once
// The Huawei ads partner ("huawei"): interstitials and rewarded videos of the
// ads kit, reached through the advert SDK stand-in. The controller never
// creates it; a build that wants it adds it to the partner choice.

#include "Platform/Mobile/Advertising/AbstractMobileAdvertising.h"

class HuaweiAdvertising : public AbstractMobileAdvertising {
public:
    static constexpr const char* SDK = "huawei";

    std::string Name() const override { return "huawei"; }
    // The settings are not read.
    void UpdateData(const std::optional<PartnerSettings>& settings) override;
    void LoadInterstitialAd() override;
    void LoadRewardAd() override;

protected:
    void StartShowInterstitial() override;
    void StartShowReward() override;
    void OnDestroy() override;

private:
    void OnKitEvent(const std::string& event, const engine::json::Value& arguments);

    engine::Disposable _kit;
};
