#include "Platform/Adapter/Implements/LocalAdapter.h"

#include "Platform/Adapter/Actions/Advertising.h"
#include "Platform/Adapter/Actions/AdvertisingPreroll.h"
#include "Platform/Adapter/Actions/Payment.h"
#include "Platform/Adapter/Actions/SocialRequest.h"
#include "Platform/Adapter/Actions/Subscription.h"
#include "Platform/Adapter/PageValue.h"
#include "Platform/Adapter/SocialFriendsStandIn.h"
#include "Platform/Adapter/SocialNetwork.h"

#include <utility>

namespace {

using Value = engine::json::Value;

SocialActionHandler::Starter AnswerAtOnce(Value answer)
{
    return [answer](const std::shared_ptr<ISocialAction>&) { return engine::Promise<Value>::Resolved(answer); };
}

} // namespace

LocalAdapter::LocalAdapter(std::shared_ptr<SocialAdapterParams> params)
    : AbstractSocialAdapter(std::string(SocialNetwork::LOCAL), std::move(params))
{
    _isLoggedIn.SetValue(SocialFriendsStandIn::LoggedInAtStart);
    _userProfile = CreateProfile(IframeVars());
    AddActionsHandlers({
        SocialActionHandler::Of<SocialRequest>(AnswerAtOnce(Value(true))),
        SocialActionHandler::Of<Payment>(AnswerAtOnce(Value())),
        SocialActionHandler::Of<Subscription>(AnswerAtOnce(Value())),
        SocialActionHandler::Of<Advertising>(AnswerAtOnce(Value(AD_ENABLED))),
        SocialActionHandler::Of<AdvertisingPreroll>(AnswerAtOnce(Value(true))),
    });
}

std::optional<SocialProfile> LocalAdapter::CreateProfile(const Value& data) const
{
    if (!data.is_object()) {
        return std::nullopt;
    }
    SocialProfile profile;
    profile.Uid = Uid();
    profile.FirstName = profile.Uid;
    if (const Value* photo = PageValue::Find(data, "photo")) {
        profile.Avatar = PageValue::ToText(*photo);
    }
    if (const Value* currency = PageValue::Find(data, "currency")) {
        profile.Currency = PageValue::ToText(*currency);
    }
    return profile;
}

engine::Promise<AbstractSocialAdapter::Profiles> LocalAdapter::GetFriends(std::int32_t)
{
    return engine::Promise<Profiles>::Resolved(Profiles{});
}

engine::Promise<AbstractSocialAdapter::Profiles> LocalAdapter::GetAppFriends()
{
    return SocialFriendsStandIn::GetAppFriends();
}

engine::Promise<SocialProfile> LocalAdapter::GetProfile()
{
    return engine::Promise<SocialProfile>::Resolved(_userProfile.value_or(SocialProfile{}));
}

engine::Promise<Value> LocalAdapter::Invite(const std::string&, const std::optional<Value>&)
{
    return engine::Promise<Value>::Resolved(Value::array({""}));
}

std::string LocalAdapter::Uid() const { return PageText("viewer_id").value_or(""); }

bool LocalAdapter::AppUser() const { return PageText("is_app_user") == "1"; }

std::optional<std::string> LocalAdapter::CommunityURL() const
{
    std::optional<std::string> community = PageText("commun");
    return community ? std::string(VK_URL) + *community : std::string();
}

std::string LocalAdapter::FlashVarsReferrer() const { return PageText("request_key").value_or(""); }

Value LocalAdapter::WallParams() const { return WallPostPairs(); }
