#pragma once
// The phone's Huawei account login: the account's union id goes to the game
// server's account lookup.

#include "Platform/Adapter/Implements/MobileChildAdapter.h"

class HSIMobileAdapter : public MobileChildAdapter {
public:
    HSIMobileAdapter(std::shared_ptr<SocialAdapterParams> params, IMultiAdapter* multiAdapter);

    std::string TAG() const override { return "[HSIMobileAdapter] "; }
    // Empty after a restore, until the next sign-in.
    std::optional<std::string> AccessToken() const override;
    // The service's callbacks count only while the login is pending.
    engine::Promise<void> Login() override;
    void Logout() override;
    engine::Promise<SocialProfile> GetProfile() override;
    engine::Promise<void> Share(const std::string&) override { return ShareNotOffered(); }
};
