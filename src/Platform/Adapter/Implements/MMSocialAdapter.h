#pragma once
// The adapter of the game page inside My World: friends, profiles and the
// payment, request and invite dialogs all go through the page's "api"
// function, answered through "apiCallback". Nothing is cached: the whole
// friend list comes as one page.

#include "Platform/Adapter/AbstractSocialAdapter.h"

#include <string_view>

class MMSocialAdapter : public AbstractSocialAdapter {
public:
    // Put before "community/" and the community's id.
    static constexpr std::string_view SITE_URL = "https://my.mail.ru/";

    explicit MMSocialAdapter(std::shared_ptr<SocialAdapterParams> params);

    std::string TAG() const override { return "[MMSocialAdapter] "; }
    // The whole list whatever the page; asks every time.
    engine::Promise<Profiles> GetFriends(std::int32_t curPage) override;
    engine::Promise<Profiles> GetAppFriends() override;
    engine::Promise<SocialProfile> GetProfile() override;
    // Opens the page's invite dialog; resolves at once with a list of one empty text.
    engine::Promise<Value> Invite(const std::string& message, const std::optional<Value>& parameters) override;
    // "vid", else "".
    std::string Uid() const override;
    bool AppUser() const override;
    std::optional<std::string> CommunityURL() const override;
    // "referer_id", else "".
    std::string FlashVarsReferrer() const override;
    Value WallParams() const override;

    std::optional<SocialProfile> CreateProfile(const Value& user) const;

protected:
    void AddNetworkCallbacks() override;
    void SettleAction(engine::Promise<Value>& action, const Value& data) override { ResolveData(action, data); }

private:
    engine::Promise<Value> Api(const std::string& method, const Value& argument);
    // One profile per element of the method's answer.
    engine::Promise<Profiles> ProfilesOf(const std::string& method, const Value& argument);
    void OnInvite(const Value& value);
    void OnPublish(const Value& value);

    // Nothing in the game opens either; their callbacks find nothing open.
    std::optional<engine::Promise<Value>> _invitePromise;
    std::optional<engine::Promise<Value>> _publishPromise;
};
