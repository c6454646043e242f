#pragma once
// The adapter of the game page inside OK: friends and profiles come from the
// network's REST interface, signed with the secret the page hands over for
// this login; dialogs and adverts go through the page's OK script functions
// and come back through named page callbacks.

#include "Platform/Adapter/AbstractSocialAdapter.h"
#include "Platform/Adapter/Network/OKAdapterNetworkManager.h"

#include <memory>
#include <string_view>

class OKSocialAdapter : public AbstractSocialAdapter {
public:
    // Put before "group/" and the community's id.
    static constexpr std::string_view SITE_URL = "https://ok.ru/";

    explicit OKSocialAdapter(std::shared_ptr<SocialAdapterParams> params);

    std::string TAG() const override { return "[OKSocialAdapter] "; }
    // A page past the end resolves empty.
    engine::Promise<Profiles> GetFriends(std::int32_t curPage) override;
    // An answer without "uids" resolves empty and is asked again next time.
    engine::Promise<Profiles> GetAppFriends() override;
    // An answer that is no list resolves with an empty profile and keeps the cache.
    engine::Promise<SocialProfile> GetProfile() override;
    // Settled by the page's "confirmInvite" or "confirmRequest".
    engine::Promise<Value> Invite(const std::string& message, const std::optional<Value>& parameters) override;
    // "logged_user_id", else "".
    std::string Uid() const override;
    // True only for "authorized" "1".
    bool AppUser() const override;
    std::optional<std::string> CommunityURL() const override;
    // "referer", else "".
    std::string FlashVarsReferrer() const override;
    // "custom_args" read as name=value pairs joined by "&".
    Value WallParams() const override;

    // A user of the REST answer; one without "pic_1" gets the page's default picture.
    std::optional<SocialProfile> CreateProfile(Value user) const;

protected:
    void AddNetworkCallbacks() override;

private:
    engine::Promise<Profiles> PageOf(const std::vector<std::string>& uids, std::int32_t curPage);
    engine::Promise<Value> UsersInfo(const std::string& uids);
    void ConfirmMidroll(const Value& state);
    void ConfirmInvite(const Value& value);
    void ConfirmStreamPublish(const Value& result);
    void OnFapiCallback(const Value& value);

    std::string _fields = "uid,first_name,last_name,gender,pic_1,pic_2,pic_3,pic_4,url_profile,birthday";
    std::unique_ptr<OKAdapterNetworkManager> _network;
    // A pending wall post; nothing in the game starts one.
    std::optional<Value> _streamPublishArgs;
    bool _wallPostMediaTopic = false;
    std::optional<engine::Promise<Value>> _wallPostPromise;
};
