#include "Platform/Adapter/Implements/HSIMobileAdapter.h"

#include "Platform/Adapter/SocialNetwork.h"

#include <utility>

namespace {

MobileSignInService& HuaweiAccount() { return MobileSignInService::Of(SocialNetwork::HUAWEI_SIGN_IN); }

} // namespace

HSIMobileAdapter::HSIMobileAdapter(std::shared_ptr<SocialAdapterParams> params, IMultiAdapter* multiAdapter)
    : MobileChildAdapter(std::string(SocialNetwork::HUAWEI_SIGN_IN), std::move(params), multiAdapter)
{
}

std::optional<std::string> HSIMobileAdapter::AccessToken() const
{
    return _account ? std::optional(_account->Id) : std::nullopt;
}

engine::Promise<void> HSIMobileAdapter::Login()
{
    std::weak_ptr<HSIMobileAdapter> weak = WeakSelf<HSIMobileAdapter>();
    return SignInThrough(
        HuaweiAccount(),
        [weak](const SignInResult& result) {
            const bool success = result.Status == MobileSignInService::Outcome::Success;
            std::shared_ptr<HSIMobileAdapter> self = weak.lock();
            if (!success && self != nullptr) {
                self->Log("Got Error: " + std::to_string(result.ErrorCode) + " " + result.Message);
            }
            return success;
        },
        true);
}

void HSIMobileAdapter::Logout()
{
    HuaweiAccount().SignOut();
    SetLoggedIn(false);
}

engine::Promise<SocialProfile> HSIMobileAdapter::GetProfile()
{
    return engine::Promise<SocialProfile>::Resolved(AccountProfile());
}
