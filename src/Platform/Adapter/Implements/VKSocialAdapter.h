#pragma once
// The adapter of the game page inside VK: the page has signed the player in;
// API methods go through the page function "api" and come back through
// "apiCallback", and the dialogs and adverts are opened by page functions and
// confirmed by page callbacks. Friend uids are fetched once and paged here.

#include "Platform/Adapter/AbstractSocialAdapter.h"

#include <string_view>

class VKSocialAdapter : public AbstractSocialAdapter {
public:
    // Put before the community's id.
    static constexpr std::string_view SITE_URL = "https://vk.com/";

    explicit VKSocialAdapter(std::shared_ptr<SocialAdapterParams> params);

    std::string TAG() const override { return "[VKSocialAdapter] "; }
    // Rejects "Wrong page" past the end, unless there are no friends at all.
    engine::Promise<Profiles> GetFriends(std::int32_t curPage) override;
    engine::Promise<Profiles> GetAppFriends() override;
    // Asks every time; the answer replaces the cached profile.
    engine::Promise<SocialProfile> GetProfile() override;
    // Opens the page's invite box; resolves at once with a list of one empty text.
    engine::Promise<Value> Invite(const std::string& message, const std::optional<Value>& parameters) override;
    // "viewer_id", else "".
    std::string Uid() const override;
    bool AppUser() const override;
    std::optional<std::string> CommunityURL() const override;
    // "request_key", else "".
    std::string FlashVarsReferrer() const override;
    Value WallParams() const override;

    // A user of the answer; users without a photo get the page's default pictures.
    std::optional<SocialProfile> CreateProfile(Value data) const;

protected:
    void AddNetworkCallbacks() override;
    void SettleAction(engine::Promise<Value>& action, const Value& data) override;

private:
    engine::Promise<Value> Api(const std::string& method, const Value& params);
    engine::Promise<Profiles> PageOf(const std::vector<std::string>& uids, std::int32_t curPage);
    engine::Promise<Profiles> ProfilesOf(const std::vector<std::string>& uids);
    void OnMidrollReadyState(const Value& state);
    void OnMidrollCompleteState(const Value& state);
    void OnPrerollCompleteState(const Value& state);

    std::string _fields = "uid,first_name,last_name,sex,photo_medium_rec,photo_rec,photo_big,bdate";
};
