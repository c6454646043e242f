#include "Platform/Adapter/Implements/AppleMobileAdapter.h"

#include "Platform/Adapter/SocialNetwork.h"

#include <utility>

AppleMobileAdapter::AppleMobileAdapter(std::shared_ptr<SocialAdapterParams> params, IMultiAdapter* multiAdapter)
    : MobileChildAdapter(std::string(SocialNetwork::APPLE), std::move(params), multiAdapter)
{
}

std::optional<std::string> AppleMobileAdapter::AccessToken() const
{
    return _account ? std::optional(_account->Token) : std::nullopt;
}

engine::Promise<void> AppleMobileAdapter::Login()
{
    std::weak_ptr<AppleMobileAdapter> weak = WeakSelf<AppleMobileAdapter>();
    return SignInThrough(
        MobileSignInService::Of(SocialNetwork::APPLE),
        [weak](const SignInResult& result) {
            if (result.Status == MobileSignInService::Outcome::Success) {
                return true;
            }
            if (std::shared_ptr<AppleMobileAdapter> self = weak.lock()) {
                self->Log("Errors occurred: " + result.Message);
            }
            return false;
        },
        false);
}

engine::Promise<SocialProfile> AppleMobileAdapter::GetProfile()
{
    SocialProfile profile;
    if (_account) {
        profile.FirstName = _account->FirstName;
        profile.Email = _account->Email;
    }
    return engine::Promise<SocialProfile>::Resolved(std::move(profile));
}
