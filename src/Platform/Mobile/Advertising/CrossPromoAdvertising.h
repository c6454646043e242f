#pragma once
// The game's own cross-promotion video as a rewarded advert ("vtro"), played
// in the cross-promotion window. It is loaded from its first settings on and
// after every show.

#include "Platform/Mobile/Advertising/AbstractMobileAdvertising.h"

class CrossPromoAdvertising : public AbstractMobileAdvertising {
public:
    static constexpr const char* NAME = "vtro";
    static constexpr const char* DEFAULT_VIDEO = "intro_2";
    // The length of the game's own film, which ships with the build.
    static constexpr float DEFAULT_VIDEO_SECONDS = 15;

    CrossPromoAdvertising();

    std::string Name() const override { return NAME; }
    void UpdateData(const std::optional<PartnerSettings>& settings) override;
    // "video" the clip, "app" the store package the promotion links to.
    void UpdateRewardData(const std::optional<PartnerSettings>& settings);
    void LoadRewardAd() override;

    const std::string& VideoName() const { return _videoName; }
    const std::string& PackageName() const { return _packageName; }

protected:
    void StartShowInterstitial() override {}
    void StartShowReward() override;

private:
    std::string _videoName = DEFAULT_VIDEO;
    std::string _packageName;
};
