#include "Platform/Adapter/Implements/GSIMobileAdapter.h"

#include "BuildSettings/GameConsts.h"
#include "Platform/Adapter/SocialNetwork.h"

#include <utility>

namespace {

MobileSignInService& GoogleSignIn() { return MobileSignInService::Of(SocialNetwork::GOOGLE_SIGN_IN); }

const char* GoogleTaskStatus(MobileSignInService::Outcome outcome)
{
    switch (outcome) {
    case MobileSignInService::Outcome::Success:
        return "RanToCompletion";
    case MobileSignInService::Outcome::Cancel:
        return "Canceled";
    default:
        return "Faulted";
    }
}

} // namespace

GSIMobileAdapter::GSIMobileAdapter(std::shared_ptr<SocialAdapterParams> params, IMultiAdapter* multiAdapter)
    : MobileChildAdapter(std::string(SocialNetwork::GOOGLE_SIGN_IN), std::move(params), multiAdapter)
{
}

engine::Promise<void> GSIMobileAdapter::Init()
{
    MobileSignInService& service = GoogleSignIn();
    if (!service.Configured) {
        service.Configured = true;
        service.Calls.push_back("Configure " + GameConsts::GoogleSignInClientId() + " idToken");
    }
    return engine::Promise<void>::Resolved();
}

std::optional<std::string> GSIMobileAdapter::AccessToken() const
{
    return _account ? std::optional(_account->Id) : std::nullopt;
}

engine::Promise<void> GSIMobileAdapter::Login()
{
    std::weak_ptr<GSIMobileAdapter> weak = WeakSelf<GSIMobileAdapter>();
    return SignInThrough(
        GoogleSignIn(),
        [weak](const SignInResult& result) {
            std::shared_ptr<GSIMobileAdapter> self = weak.lock();
            if (self == nullptr) {
                return false;
            }
            self->Log(std::string("Status: ") + GoogleTaskStatus(result.Status));
            if (result.Status == MobileSignInService::Outcome::Cancel) {
                self->Log("Canceled");
            } else if (result.Status != MobileSignInService::Outcome::Success) {
                self->Log(result.Message.empty() ? std::string("Got Unexpected Exception?!?")
                                                 : "Got Error: " + std::to_string(result.ErrorCode) + " " + result.Message);
            }
            return result.Status == MobileSignInService::Outcome::Success;
        },
        true);
}

void GSIMobileAdapter::Logout()
{
    GoogleSignIn().SignOut();
    SetLoggedIn(false);
}

engine::Promise<SocialProfile> GSIMobileAdapter::GetProfile()
{
    SocialProfile profile = AccountProfile();
    profile.Email.clear();
    return engine::Promise<SocialProfile>::Resolved(std::move(profile));
}
