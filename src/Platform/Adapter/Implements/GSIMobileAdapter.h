#pragma once
// The phone's Google Sign-In login: the Google user id goes to the game
// server's account lookup.

#include "Platform/Adapter/Implements/MobileChildAdapter.h"

class GSIMobileAdapter : public MobileChildAdapter {
public:
    GSIMobileAdapter(std::shared_ptr<SocialAdapterParams> params, IMultiAdapter* multiAdapter);

    std::string TAG() const override { return "[GSIMobileAdapter] "; }
    // Empty after a restore, until the next sign-in.
    std::optional<std::string> AccessToken() const override;
    engine::Promise<void> Login() override;
    void Logout() override;
    engine::Promise<SocialProfile> GetProfile() override;
    engine::Promise<void> Share(const std::string&) override { return ShareNotOffered(); }

protected:
    // Gives the service the build's web client id once per process.
    engine::Promise<void> Init() override;
};
