#pragma once
// What the estate reward needs outside the player model: the reward window (the
// common received-items window) and the estate level-up advert, which goes to the
// advertising controller. Tests script both by overriding.

#include "Core/Ads/AdOptions.h"
#include "Static/Items/ItemCount.h"

#include "engine/core/Promise.h"

#include <functional>
#include <vector>

class UserEstateScreens {
public:
    // The reward window with a take button and, while the advert test allows,
    // a button that doubles the reward for an advert.
    struct RewardWindow {
        std::vector<ItemCount> Items;
        int Type = 2;
        std::function<engine::Promise<void>()> GetReward;
        // Shows the advert: the after-show callback runs when it was watched, the
        // failure callback when not.
        std::function<void(std::function<void()>, std::function<void()>)> ShowAd;
        std::function<bool()> HaveAd;
        int AdvertPoint = 0;
        bool MinimizeTop = true;
        bool DropOnClose = true;
    };

    static constexpr int AD_REWARD_ESTATE_LEVEL_UP = 32;

    virtual ~UserEstateScreens() = default;

    // Resolved when the window has closed.
    virtual engine::Promise<void> OpenRewardWindow(RewardWindow window);
    // A rewarded advert of the estate level-up point can show now.
    virtual bool IsEstateLevelUpAdvAvailable() const;
    // Resolved with the watched advert's record; rejected when it was not watched.
    virtual engine::Promise<AdOptions> ShowEstateLevelUpAdvert();
};
