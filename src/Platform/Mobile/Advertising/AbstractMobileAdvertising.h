#pragma once
// One advert network as the advertising layer holds it, under the partner name
// the server uses. The network's adapter sets what it has loaded and shows its
// adverts; this desktop form has nothing to show, so each show fails or closes
// at once. Tests script a network by overriding.

#include "engine/core/Reactive.h"

#include <functional>
#include <map>
#include <string>

class AbstractMobileAdvertising {
public:
    using Callback = std::function<void()>;
    using PartnerSettings = std::map<std::string, std::string>;

    virtual ~AbstractMobileAdvertising() = default;

    // The server's settings of this partner ("adv_partners").
    virtual void UpdateSettings(const PartnerSettings& settings) { Settings = settings; }
    virtual void ShowInterstitial(int pointId, Callback onComplete, Callback onFail);
    virtual void ShowRewardAd(int pointId, Callback onComplete, Callback onClose);
    virtual void ShowOfferwallAd(Callback onComplete, Callback onClose);

    // The network's SDK has started.
    bool Inited = false;
    engine::ReactiveProperty<bool> IsRewardLoadedReactive{false};
    bool IsInterstitialLoaded = false;
    bool IsOfferwallLoaded = false;
    bool IsBannerPossible = false;
    bool IsNativeBannerPossible = false;
    PartnerSettings Settings;
};
