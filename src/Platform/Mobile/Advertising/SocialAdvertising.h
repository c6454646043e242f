#pragma once
// The video adverts of the web social networks ("social"), asked for through
// the social adapter: rewarded adverts and interstitials. The controller's
// partner choice never creates it.

#include "Platform/Mobile/Advertising/AbstractMobileAdvertising.h"

class SocialAdvertising : public AbstractMobileAdvertising {
public:
    static constexpr const char* SOCIAL = "social";
    // The pause before the closing reports after a video, real time.
    static constexpr float CLOSE_DELAY_SECONDS = 0.2f;

    std::string Name() const override { return SOCIAL; }
    void UpdateData(const std::optional<PartnerSettings>& settings) override;
    void LoadInterstitialAd() override;
    void LoadRewardAd() override;

    // Asks the network whether an advert is ready; resolved once the answer was handled.
    engine::Promise<void> VerifyAdvExistence();
    void ShowAdv(bool isInterstitial);
    // Takes the game off screen while the network's video plays, and back.
    void OnDeactivate();
    void OnActivate();

protected:
    void StartShowInterstitial() override { ShowAdv(true); }
    void StartShowReward() override { ShowAdv(false); }

private:
    void OnShown(bool isInterstitial);
    void OnRefused(bool isInterstitial);
    static engine::json::Value ActionParams(const std::string& ref);
};
