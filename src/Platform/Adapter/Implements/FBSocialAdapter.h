#pragma once
// The adapter of the game page on Facebook (both of its network codes): the
// player, friends and friends who play come through the page function "api"
// with Graph paths, request dialogs through "ui", and payments,
// subscriptions and activity-graph posts through named page functions.

#include "Platform/Adapter/AbstractSocialAdapter.h"

#include <string_view>

class FBSocialAdapter : public AbstractSocialAdapter {
public:
    // Put before "pages/", the community page's name and its id.
    static constexpr std::string_view SITE_URL = "https://www.facebook.com/";

    explicit FBSocialAdapter(std::shared_ptr<SocialAdapterParams> params);

    std::string TAG() const override { return "[FBSocialAdapter] "; }
    // The whole invitable list whatever the page; asks every time.
    engine::Promise<Profiles> GetFriends(std::int32_t curPage) override;
    engine::Promise<Profiles> GetAppFriends() override;
    engine::Promise<SocialProfile> GetProfile() override;
    // The request dialog to players who have not installed the game.
    engine::Promise<Value> Invite(const std::string& message, const std::optional<Value>& parameters) override;
    // "viewer_id", else "".
    std::string Uid() const override;
    bool AppUser() const override { return true; }
    std::optional<std::string> CommunityURL() const override;
    // "owner_id", else "".
    std::string FlashVarsReferrer() const override;
    Value WallParams() const override;
    // "access_token", else ""; nothing reads it.
    std::string FlashVarsAccessToken() const;

    // A Graph user; a "name" stands in for missing first and last names.
    std::optional<SocialProfile> CreateProfile(Value user) const;

protected:
    void AddNetworkCallbacks() override;
    void SettleAction(engine::Promise<Value>& action, const Value& data) override { ResolveData(action, data); }

private:
    engine::Promise<Value> Api(const std::string& path);
    engine::Promise<Value> Ui(const Value& dialog);
    engine::Promise<Profiles> ProfilesOf(const std::string& path, const std::string& nothing);
    engine::Promise<Value> Opengraph(const std::shared_ptr<ISocialAction>& action);

    std::string _fields =
        "id,first_name,last_name,gender,picture.width(128).height(128),email,link,birthday,third_party_id,currency";
};
