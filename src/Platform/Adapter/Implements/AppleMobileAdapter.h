#pragma once
// The phone's Sign in with Apple login: the identity token of the last
// sign-in goes to the game server's account lookup.

#include "Platform/Adapter/Implements/MobileChildAdapter.h"

class AppleMobileAdapter : public MobileChildAdapter {
public:
    AppleMobileAdapter(std::shared_ptr<SocialAdapterParams> params, IMultiAdapter* multiAdapter);

    std::string TAG() const override { return "[AppleMobileAdapter] "; }
    std::optional<std::string> AccessToken() const override;
    engine::Promise<void> Login() override;
    // The service is not asked.
    void Logout() override { SetLoggedIn(false); }
    // The display name and e-mail; Apple gives no uid and no picture.
    engine::Promise<SocialProfile> GetProfile() override;
};
