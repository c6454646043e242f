#pragma once
// The social-network or store adapter in use. It holds the adapter's code that
// every game command sends as "sn" ("gmr", "apple", "gpg", ...), the login the
// hosting page hands over and the player's profile there. This build has no
// adapter of its own: the layer is ready at once, hands over no login and has
// no profile to give.

#include "engine/json/Value.h"

#include <memory>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class AbstractSocialAdapter;

class SocialNetwork {
public:
    // The code the holder of the mobile app starts with.
    static constexpr std::string_view MOBILE_NETWORK = "and_ru";

    // The login kinds this build offers.
    static constexpr bool NeedSoc = true;
    static constexpr bool NeedAppleSignIn = false;
    static constexpr bool NeedGPG = true;
    static constexpr bool NeedGSI = true;
    static constexpr bool NeedHSI = false;
    // The Russian networks, offered in the Russian interface only.
    static bool NeedRusSoc(std::string_view locale) { return locale == "ru"; }
    static bool NeedVK(std::string_view locale) { return NeedRusSoc(locale); }

    struct Profile {
        std::string FirstName;
        std::string LastName;
        std::string AvatarUrl;
        // The player's currency code there ("USD", "EUR"), when the network tells it.
        std::optional<std::string> Currency{};
    };
    using ProfileAnswer = std::function<void(const Profile&)>;
    using ProfileFailure = std::function<void()>;

    virtual ~SocialNetwork() = default;

    std::optional<std::string> Network;
    // The adapter in use; none before one was made.
    std::shared_ptr<AbstractSocialAdapter> Adapter;
    // The network's interface language, once the adapter knows it.
    std::optional<std::string> Locale;
    // The login the hosting page hands over ("multi_uid", "multi_auth_key");
    // empty without one.
    std::string VtroUid;
    std::string VtroAuthKey;

    // Starts the adapter for the locale with the hosting page's variables
    // (none off the web); `onReady` runs once it is ready.
    virtual void Init(const std::string&, const std::optional<engine::json::Value>&, std::function<void()> onReady)
    {
        onReady();
    }
    // Asks the network for the player's profile: one of the two callbacks runs.
    virtual void GetProfile(ProfileAnswer, ProfileFailure onFailure) { onFailure(); }
    // The profile the adapter last received; none before one arrived.
    virtual std::optional<Profile> GetProfileCached() const { return std::nullopt; }
    // Frees the adapter and forgets it.
    virtual void Free() {}
    // The platform can send the player notifications; this build has none to send.
    virtual bool HaveNotify() const { return false; }
};
