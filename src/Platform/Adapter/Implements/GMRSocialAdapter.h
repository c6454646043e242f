#pragma once
// The adapter of My World's games portal: the player has no friends in the
// game there, the profile is built once from the page variables, and the one
// action is a payment through the page.

#include "Platform/Adapter/AbstractSocialAdapter.h"

#include <string_view>

class GMRSocialAdapter : public AbstractSocialAdapter {
public:
    // The profile's currency when the page names none.
    static constexpr std::string_view DEFAULT_CURRENCY = "RUB";

    explicit GMRSocialAdapter(std::shared_ptr<SocialAdapterParams> params);

    std::string TAG() const override { return "[GMRSocialAdapter] "; }
    engine::Promise<Profiles> GetFriends(std::int32_t curPage) override;
    engine::Promise<Profiles> GetAppFriends() override;
    // The profile built at the start; never fetched again.
    engine::Promise<SocialProfile> GetProfile() override;
    // "viewer_id", else "".
    std::string Uid() const override;
    bool AppUser() const override;

protected:
    void AddNetworkCallbacks() override;

private:
    SocialProfile ProfileOfPage() const;
};
