#pragma once
// The windows a wish decor opens: the reward window of the picked gift, with
// its offer of a watched advert, and the decor's own window (the wish tree's or
// the running wheel's). Tests script the player's answers by overriding.

#include "Static/Items/ItemCount.h"

#include "engine/core/Promise.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class UserWishDecor;

class WishDecorWindows {
public:
    static constexpr const char* WISH_TREE_WINDOW = "WishTreeWindow";
    static constexpr const char* RUNNING_WHEEL_WINDOW = "RunningWheelWindow";

    using AdAction = std::function<void()>;

    // What the reward window shows and does.
    struct GiftOffer {
        std::vector<ItemCount> Gift;
        // Takes the gift; the window closes once it resolves.
        std::function<engine::Promise<void>()> Take;
        // Shows the advert and takes the gift with it; then `after`, or `onFail` when the advert failed.
        std::function<void(AdAction after, AdAction onFail)> WatchAdvert;
        std::function<bool()> HaveAdvert;
        std::optional<int> AdvertPoint;
    };

    virtual ~WishDecorWindows() = default;

    // Resolved when the window has closed, or at once when it did not open.
    virtual engine::Promise<void> OpenGift(GiftOffer offer);
    // The decor's window by its class name; resolved when it has closed, or at once when it did not open.
    virtual engine::Promise<void> OpenDecorWindow(const std::string& className, std::shared_ptr<UserWishDecor> decor);

    // The windows in use: the game's own until others are set.
    static std::shared_ptr<WishDecorWindows> Current();
    // Null goes back to the game's own.
    static void Use(std::shared_ptr<WishDecorWindows> windows);
};
