#include "Platform/Adapter/Implements/GMRSocialAdapter.h"

#include "Platform/Adapter/Actions/Payment.h"
#include "Platform/Adapter/PageValue.h"
#include "Platform/Adapter/SocialNetwork.h"

#include <utility>

GMRSocialAdapter::GMRSocialAdapter(std::shared_ptr<SocialAdapterParams> params)
    : AbstractSocialAdapter(std::string(SocialNetwork::GAMES_MAIL_RU), std::move(params))
{
    _isLoggedIn.SetValue(true);
    _userProfile = ProfileOfPage();
    AddActionsHandlers({
        SocialActionHandler::Of<Payment>([this](const std::shared_ptr<ISocialAction>& action) {
            const auto& payment = static_cast<const Payment&>(*action);
            return OpenDialog(_paymentPromise, "payment", {payment.Pid, payment.Amt, payment.Pname});
        }),
    });
}

void GMRSocialAdapter::AddNetworkCallbacks() { OnPage("onPayment", &GMRSocialAdapter::ConfirmPayment); }

SocialProfile GMRSocialAdapter::ProfileOfPage() const
{
    SocialProfile profile;
    profile.Uid = Uid();
    profile.Currency = std::string(DEFAULT_CURRENCY);
    PageValue::CopyText(IframeVars(), "login", profile.FirstName);
    PageValue::CopyText(IframeVars(), "photo", profile.Avatar);
    PageValue::CopyText(IframeVars(), "currency", profile.Currency);
    return profile;
}

engine::Promise<AbstractSocialAdapter::Profiles> GMRSocialAdapter::GetFriends(std::int32_t)
{
    return engine::Promise<Profiles>::Resolved(Profiles{});
}

engine::Promise<AbstractSocialAdapter::Profiles> GMRSocialAdapter::GetAppFriends()
{
    return engine::Promise<Profiles>::Resolved(Profiles{});
}

engine::Promise<SocialProfile> GMRSocialAdapter::GetProfile()
{
    return engine::Promise<SocialProfile>::Resolved(*_userProfile);
}

std::string GMRSocialAdapter::Uid() const { return PageText("viewer_id").value_or(""); }

bool GMRSocialAdapter::AppUser() const { return PageText("is_app_user") == "1"; }
