#pragma once
// The items window through which a decoration's reward is taken, with its offer
// of extra items for a watched advert. That window is not built yet, so this form
// logs it and takes the reward at once, as the window does when it is closed;
// tests script the player's choice by overriding.

#include "Core/Ads/AdOptions.h"
#include "Core/Ads/CustomAdReward.h"
#include "Static/Items/ItemCount.h"

#include "engine/core/Promise.h"

#include <functional>
#include <memory>
#include <vector>

class DecorRewardWindows {
public:
    // What the window shows and the two ways out of it; the window minimises the
    // top window, takes the items when closed, and shows the advert offer only
    // while an advert is available.
    struct ItemsOffer {
        std::vector<ItemCount> Items;
        // Takes the items.
        std::function<engine::Promise<void>()> OnTake;
        // Takes the items together with the advert's, once the advert was watched.
        std::function<engine::Promise<void>(const AdOptions&)> AfterAdvert;
        CustomAdReward Advert;
    };

    virtual ~DecorRewardWindows() = default;

    virtual void OpenItemsWithAdvert(ItemsOffer offer);

    // The windows in use: this logging form until others are set.
    static std::shared_ptr<DecorRewardWindows> Current();
    // Null goes back to the logging form.
    static void Use(std::shared_ptr<DecorRewardWindows> windows);
};
