#pragma once
// The adapter of a developer's start without a hosting page or store account:
// signed in from the start (as the stand-in of the network's friends says),
// its in-app friends those of the stand-in, the profile made from the page variables, and
// every social action answered at once with success, so whatever waits on the
// page goes on at once.

#include "Platform/Adapter/AbstractSocialAdapter.h"

#include <string_view>

class LocalAdapter : public AbstractSocialAdapter {
public:
    // The answer to an advert action.
    static constexpr bool AD_ENABLED = true;
    // Put before the community's id.
    static constexpr std::string_view VK_URL = "https://vk.com/";

    explicit LocalAdapter(std::shared_ptr<SocialAdapterParams> params);

    std::string TAG() const override { return "[LocalAdapter] "; }
    engine::Promise<Profiles> GetFriends(std::int32_t curPage) override;
    engine::Promise<Profiles> GetAppFriends() override;
    // The profile made at the start.
    engine::Promise<SocialProfile> GetProfile() override;
    // Resolves with a list of one empty text.
    engine::Promise<Value> Invite(const std::string& message, const std::optional<Value>& parameters) override;
    // "viewer_id", else "".
    std::string Uid() const override;
    // True only for "is_app_user" "1".
    bool AppUser() const override;
    // VK_URL and "commun", else "".
    std::optional<std::string> CommunityURL() const override;
    // "request_key", else "".
    std::string FlashVarsReferrer() const override;
    // "wp" read as name=value pairs joined by "_"; empty when a pair lacks "=".
    Value WallParams() const override;

    // None when `data` holds no variables.
    std::optional<SocialProfile> CreateProfile(const Value& data) const;
};
