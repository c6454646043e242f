#include "Platform/Adapter/Implements/VKSocialAdapter.h"

#include "Platform/Adapter/Actions/Advertising.h"
#include "Platform/Adapter/Actions/AdvertisingPreroll.h"
#include "Platform/Adapter/Actions/Payment.h"
#include "Platform/Adapter/Actions/SocialRequest.h"
#include "Platform/Adapter/Actions/Subscription.h"
#include "Platform/Adapter/PageValue.h"
#include "Platform/Adapter/SocialNetwork.h"
#include "Platform/Web/ExternalInterface.h"
#include "Utils/Utils.h"

#include <stdexcept>
#include <utility>

namespace {

using Value = engine::json::Value;

std::string DataText(const Value& state) { return PageValue::ToText(PageValue::Copy(state, "data")); }

// Ends the open advert: resolved with true on success, else rejected with `failure`.
void EndAdvert(std::optional<engine::Promise<Value>>& open, bool success, const std::string& failure)
{
    if (!open) {
        return;
    }
    engine::Promise<Value> shown = *open;
    open.reset();
    if (success) {
        shown.Resolve(Value(true));
    } else {
        shown.Reject(std::make_exception_ptr(std::runtime_error(failure)));
    }
}

} // namespace

VKSocialAdapter::VKSocialAdapter(std::shared_ptr<SocialAdapterParams> params)
    : AbstractSocialAdapter(std::string(SocialNetwork::VKONTAKTE), std::move(params))
{
    _isLoggedIn.SetValue(true);
    AddActionsHandlers({
        SocialActionHandler::Of<SocialRequest>([this](const std::shared_ptr<ISocialAction>& action) {
            const auto& request = static_cast<const SocialRequest&>(*action);
            return OpenDialog(_requestPromise, "VK.callMethod",
                {"showRequestBox", request.Uid, request.Message,
                    request.RequestKey ? Value(*request.RequestKey) : Value()});
        }),
        SocialActionHandler::Of<Payment>([this](const std::shared_ptr<ISocialAction>& action) {
            const auto& payment = static_cast<const Payment&>(*action);
            return OpenDialog(_paymentPromise, "payment", {payment.Pid, payment.Amt, payment.Pname});
        }),
        SocialActionHandler::Of<Subscription>([this](const std::shared_ptr<ISocialAction>& action) {
            const auto& subscription = static_cast<const Subscription&>(*action);
            return OpenDialog(
                _subscriptionPromise, "subscription", {subscription.Pid, subscription.Amt, subscription.Pname});
        }),
        SocialActionHandler::Of<Advertising>([this](const std::shared_ptr<ISocialAction>& action) {
            const auto& advert = static_cast<const Advertising&>(*action);
            Log("Adv Call");
            engine::Promise<Value> shown;
            if (advert.State == Advertising::PREPARE) {
                _prepareAdList.push_back(shown);
            } else if (advert.State == Advertising::SHOW) {
                _completeAdPromise = shown;
            }
            ExternalInterface::CallFromIframe("invokeAd", {advert.State});
            return shown;
        }),
        SocialActionHandler::Of<AdvertisingPreroll>([this](const std::shared_ptr<ISocialAction>&) {
            Log("Preroll Call");
            return OpenDialog(_prerollPromise, "invokePreroll", {});
        }),
    });
}

void VKSocialAdapter::AddNetworkCallbacks()
{
    OnPage("apiCallback", &VKSocialAdapter::AnswerApiCall);
    OnPage("onPayment", &VKSocialAdapter::ConfirmPayment);
    OnPage("onRequest", &VKSocialAdapter::ConfirmRequest);
    OnPage("onSubscription", &VKSocialAdapter::ConfirmSubscription);
    OnPage("onMidrollReadyState", &VKSocialAdapter::OnMidrollReadyState);
    OnPage("onMidrollCompleteState", &VKSocialAdapter::OnMidrollCompleteState);
    OnPage("onPrerollCompleteState", &VKSocialAdapter::OnPrerollCompleteState);
}

void VKSocialAdapter::SettleAction(engine::Promise<Value>& action, const Value& data)
{
    if (data.is_null()) {
        action.Reject(Failure("data is null"));
        return;
    }
    const Value* response = PageValue::Find(data, "response");
    if (response == nullptr) {
        action.Reject(Failure("response is null"));
        return;
    }
    action.Resolve(*response);
}

engine::Promise<Value> VKSocialAdapter::Api(const std::string& method, const Value& params)
{
    return CallPage("api", {method, params.dump()});
}

engine::Promise<AbstractSocialAdapter::Profiles> VKSocialAdapter::GetFriends(std::int32_t curPage)
{
    if (_friendList) {
        return PageOf(*_friendList, curPage);
    }
    std::weak_ptr<VKSocialAdapter> weak = WeakSelf<VKSocialAdapter>();
    return Api("friends.get", {{"user_id", Uid()}}).Then([weak, curPage](const Value& response) {
        std::shared_ptr<VKSocialAdapter> self = weak.lock();
        if (self == nullptr) {
            return engine::Promise<Profiles>::Rejected(Failure("The adapter is gone"));
        }
        self->_friendList = PageValue::Texts(PageValue::Find(response, "items"));
        return self->PageOf(*self->_friendList, curPage);
    });
}

engine::Promise<AbstractSocialAdapter::Profiles> VKSocialAdapter::GetAppFriends()
{
    if (_appFriendList) {
        return PageOf(*_appFriendList, 0);
    }
    std::weak_ptr<VKSocialAdapter> weak = WeakSelf<VKSocialAdapter>();
    return Api("friends.getAppUsers", {{"user_id", Uid()}}).Then([weak](const Value& response) {
        std::shared_ptr<VKSocialAdapter> self = weak.lock();
        if (self == nullptr) {
            return engine::Promise<Profiles>::Rejected(Failure("The adapter is gone"));
        }
        if (response.is_null()) {
            self->Log("friends.getAppUsers response is null");
        }
        self->_appFriendList = PageValue::Texts(&response);
        return self->PageOf(*self->_appFriendList, 0);
    });
}

engine::Promise<AbstractSocialAdapter::Profiles> VKSocialAdapter::PageOf(
    const std::vector<std::string>& uids, std::int32_t curPage)
{
    if (uids.empty() && curPage == 0) {
        return engine::Promise<Profiles>::Resolved(Profiles{});
    }
    const std::vector<std::string> page = FriendsPage(uids, curPage);
    if (page.empty()) {
        return engine::Promise<Profiles>::Rejected(Failure("Wrong page"));
    }
    return ProfilesOf(page);
}

engine::Promise<AbstractSocialAdapter::Profiles> VKSocialAdapter::ProfilesOf(const std::vector<std::string>& uids)
{
    std::weak_ptr<VKSocialAdapter> weak = WeakSelf<VKSocialAdapter>();
    return Api("getProfiles", {{"user_ids", Utils::Join(uids, ",")}, {"fields", _fields}})
        .Then([weak](const Value& response) { return ProfilesFrom(weak, response, "getProfiles response is null"); });
}

engine::Promise<SocialProfile> VKSocialAdapter::GetProfile()
{
    std::weak_ptr<VKSocialAdapter> weak = WeakSelf<VKSocialAdapter>();
    return Api("getProfiles", {{"user_ids", Uid()}, {"fields", _fields}}).Then([weak](const Value& response) {
        return KeepProfile(weak, FirstOf(response), "getProfiles response is null");
    });
}

std::optional<SocialProfile> VKSocialAdapter::CreateProfile(Value data) const
{
    if (!data.is_object()) {
        return std::nullopt;
    }
    if (const Value* photo = PageValue::Find(data, "photo_rec"); photo != nullptr && !photo->is_null()) {
        const std::string text = PageValue::ToText(*photo);
        const bool camera = text.find("camera_") != std::string::npos;
        const bool deactivated = text.find("deactivated_") != std::string::npos
            && PageValue::Find(IframeVars(), "default_photo_50") != nullptr;
        if (camera || deactivated) {
            data["photo_rec"] = PageValue::Copy(IframeVars(), "default_photo_50");
            data["photo_medium_rec"] = PageValue::Copy(IframeVars(), "default_photo_100");
            data["photo_big"] = PageValue::Copy(IframeVars(), "default_photo_200");
        }
    }
    SocialProfile profile;
    PageValue::CopyText(data, "id", profile.Uid);
    PageValue::CopyText(data, "first_name", profile.FirstName);
    PageValue::CopyText(data, "last_name", profile.LastName);
    PageValue::CopyText(data, "photo_medium_rec", profile.Avatar);
    return profile;
}

engine::Promise<Value> VKSocialAdapter::Invite(const std::string&, const std::optional<Value>&)
{
    ExternalInterface::CallFromIframe("VK.callMethod", {"showInviteBox"});
    return engine::Promise<Value>::Resolved(Value::array({""}));
}

std::string VKSocialAdapter::Uid() const { return PageText("viewer_id").value_or(""); }

bool VKSocialAdapter::AppUser() const { return PageText("is_app_user") == "1"; }

std::optional<std::string> VKSocialAdapter::CommunityURL() const
{
    std::optional<std::string> community = PageText("commun");
    return community ? std::string(SITE_URL) + *community : std::string();
}

std::string VKSocialAdapter::FlashVarsReferrer() const { return PageText("request_key").value_or(""); }

Value VKSocialAdapter::WallParams() const { return WallPostPairs(); }

void VKSocialAdapter::OnMidrollReadyState(const Value& state)
{
    const bool available = PageValue::Flag(state, "available");
    Log(std::string("Adv is ") + (available ? "True" : "False") + " with data: " + DataText(state));
    std::vector<engine::Promise<Value>> waiting = std::move(_prepareAdList);
    _prepareAdList.clear();
    for (engine::Promise<Value>& question : waiting) {
        question.Resolve(Value(available));
    }
}

void VKSocialAdapter::OnMidrollCompleteState(const Value& state)
{
    const bool rewarded = PageValue::Flag(state, "rewarded");
    Log(std::string("Adv complete ") + (rewarded ? "True" : "False") + " with data: " + DataText(state));
    EndAdvert(_completeAdPromise, rewarded, "Adv error: " + DataText(state));
}

void VKSocialAdapter::OnPrerollCompleteState(const Value& state)
{
    const bool completed = PageValue::Flag(state, "completed");
    Log(std::string("Preroll complete ") + (completed ? "True" : "False") + " with data: " + DataText(state));
    EndAdvert(_prerollPromise, completed, "Preroll Error: " + DataText(state));
}
