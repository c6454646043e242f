#pragma once
// The items window through which a decoration's reward is taken, with its offer
// of extra items for a watched advert; without an advert ready the reward is
// taken at once, no window shown. Tests script the player's choice by overriding.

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

    // The windows in use: the items window until others are set.
    static std::shared_ptr<DecorRewardWindows> Current();
    // Null goes back to the items window.
    static void Use(std::shared_ptr<DecorRewardWindows> windows);
};
