#pragma once
// The delivery car's timed skin as its windows show it: whether the player
// wears one that has time left, the art tag it switches to, and the line of
// its remaining time.

#include <memory>
#include <optional>
#include <string>

class TagGraphicsEnabler;
class UserSkin;

class DeliveryPremium {
public:
    DeliveryPremium() = delete;

    // The current player's skin of the delivery type, or none.
    static std::shared_ptr<UserSkin> PremiumSkin();
    static bool IsPremium();
    // The skin item's model id while premium, else the empty tag of the plain art.
    static std::string SkinTag();
    static void ApplyTag(TagGraphicsEnabler* graphics);
    // "premium_object_timeleft" with the time left, or "premium_object_timeleft_end".
    static std::string TimeLeftText();
    // The hire's or the rest's time as the windows write it: two groups, seconds kept.
    static std::string CharTime(long long seconds);
};
