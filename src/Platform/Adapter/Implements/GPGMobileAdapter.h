#pragma once
// The phone's Google Play Games login: the player id goes to the game
// server's account lookup, and the Play Games friends are the app friends.

#include "Platform/Adapter/Implements/MobileChildAdapter.h"

class GPGMobileAdapter : public MobileChildAdapter {
public:
    static constexpr std::int32_t FRIENDS_PAGE_SIZE = 500;
    // The friends the service loads at a time.
    static constexpr int FRIENDS_LOAD_SIZE = 20;

    GPGMobileAdapter(std::shared_ptr<SocialAdapterParams> params, IMultiAdapter* multiAdapter);

    std::string TAG() const override { return "[GPGMobileAdapter] "; }
    // Only while the service reports an authenticated player.
    std::optional<std::string> AccessToken() const override;
    std::int32_t MaxCountFriendsFromNetwork() const override { return FRIENDS_PAGE_SIZE; }
    engine::Promise<void> Login() override;
    // The service is not asked.
    void Logout() override { SetLoggedIn(false); }
    // The service's current player.
    engine::Promise<SocialProfile> GetProfile() override;
    // Every page of the friends list, asking the player's consent when the
    // service needs it; any failure on the way rejects.
    engine::Promise<Profiles> GetAppFriends() override;
    engine::Promise<void> Share(const std::string&) override { return ShareNotOffered(); }

private:
    // Loads every page; false on a failure or a declined consent.
    static bool LoadAllFriends(MobileSignInService& service);
};
