#pragma once
// The social-network or store adapter in use. For now it holds the adapter's
// code that every game command sends as "sn" ("gmr", "apple", "gpg", ...);
// this build has no adapter of its own, so the layer is ready at once and
// there is nothing to free.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

class SocialNetwork {
public:
    // The code the holder of the mobile app starts with.
    static constexpr std::string_view MOBILE_NETWORK = "and_ru";

    virtual ~SocialNetwork() = default;

    std::optional<std::string> Network;

    // Starts the adapter for the locale; `onReady` runs once it is ready.
    virtual void Init(const std::string&, std::function<void()> onReady) { onReady(); }
    // Frees the adapter and forgets it.
    virtual void Free() {}
};
