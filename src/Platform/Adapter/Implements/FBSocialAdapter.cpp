#include "Platform/Adapter/Implements/FBSocialAdapter.h"

#include "Platform/Adapter/Actions/FBViralGraph.h"
#include "Platform/Adapter/Actions/Payment.h"
#include "Platform/Adapter/Actions/SocialRequest.h"
#include "Platform/Adapter/Actions/Subscription.h"
#include "Platform/Adapter/PageValue.h"
#include "Platform/Adapter/SocialNetwork.h"
#include "Platform/Web/ExternalInterface.h"

#include <utility>

namespace {

using Value = engine::json::Value;

std::vector<Value> PurchaseArguments(const SocialPurchase& purchase)
{
    return {purchase.Pid, purchase.Amt, purchase.Pname, purchase.Xbank ? Value(*purchase.Xbank) : Value(),
        purchase.Pdesc};
}

// "a b c" as "a" and "b"; one word leaves the second empty.
std::pair<std::string, std::string> NameParts(const std::string& name)
{
    const std::size_t space = name.find(' ');
    if (space == std::string::npos) {
        return {name, std::string()};
    }
    const std::size_t next = name.find(' ', space + 1);
    return {name.substr(0, space), name.substr(space + 1, next == std::string::npos ? std::string::npos : next - space - 1)};
}

} // namespace

FBSocialAdapter::FBSocialAdapter(std::shared_ptr<SocialAdapterParams> params)
    : AbstractSocialAdapter(std::string(SocialNetwork::FACEBOOK), std::move(params))
{
    _isLoggedIn.SetValue(true);
    AddActionsHandlers({
        SocialActionHandler::Of<SocialRequest>([this](const std::shared_ptr<ISocialAction>& action) {
            const auto& request = static_cast<const SocialRequest&>(*action);
            std::weak_ptr<FBSocialAdapter> weak = WeakSelf<FBSocialAdapter>();
            return Ui({{"method", "apprequests"}, {"message", request.Message},
                          {"data", request.RequestKey.value_or("")}, {"to", request.Uid}})
                .Then([weak](const Value& answer) {
                    if (std::shared_ptr<FBSocialAdapter> self = weak.lock()) {
                        self->Log(std::string("Request was") + (answer.is_null() ? "n't" : "") + " sent");
                    }
                    return answer;
                });
        }),
        SocialActionHandler::Of<Payment>([this](const std::shared_ptr<ISocialAction>& action) {
            return OpenDialog(_paymentPromise, "payment", PurchaseArguments(static_cast<const Payment&>(*action)));
        }),
        SocialActionHandler::Of<Subscription>([this](const std::shared_ptr<ISocialAction>& action) {
            return OpenDialog(
                _subscriptionPromise, "subscription", PurchaseArguments(static_cast<const Subscription&>(*action)));
        }),
        SocialActionHandler::Of<FBViralGraph>(
            [this](const std::shared_ptr<ISocialAction>& action) { return Opengraph(action); }),
    });
}

void FBSocialAdapter::AddNetworkCallbacks()
{
    OnPage("apiCallback", &FBSocialAdapter::AnswerApiCall);
    OnPage("onPayment", &FBSocialAdapter::ConfirmPayment);
    OnPage("onSubscription", &FBSocialAdapter::ConfirmSubscription);
}

engine::Promise<Value> FBSocialAdapter::Api(const std::string& path) { return CallPage("api", {path}); }

engine::Promise<Value> FBSocialAdapter::Ui(const Value& dialog)
{
    Log("Ui call: " + dialog.dump());
    return CallPage("ui", {dialog});
}

engine::Promise<AbstractSocialAdapter::Profiles> FBSocialAdapter::GetFriends(std::int32_t)
{
    return ProfilesOf("me/invitable_friends?limit=10000", "me/invitable_friends response is null");
}

engine::Promise<AbstractSocialAdapter::Profiles> FBSocialAdapter::GetAppFriends()
{
    return ProfilesOf("me/friends?limit=10000&fields=" + _fields, "me/friends response is null");
}

engine::Promise<AbstractSocialAdapter::Profiles> FBSocialAdapter::ProfilesOf(
    const std::string& path, const std::string& nothing)
{
    std::weak_ptr<FBSocialAdapter> weak = WeakSelf<FBSocialAdapter>();
    return Api(path).Then([weak, nothing](const Value& answer) {
        const Value* users = PageValue::Find(answer, "data");
        if (!answer.is_object()) {
            return ProfilesFrom(weak, Value(), nothing);
        }
        return ProfilesFrom(weak, users != nullptr && users->is_array() ? *users : Value::array(), nothing);
    });
}

engine::Promise<SocialProfile> FBSocialAdapter::GetProfile()
{
    std::weak_ptr<FBSocialAdapter> weak = WeakSelf<FBSocialAdapter>();
    return Api("me?fields=" + _fields).Then(
        [weak](const Value& answer) { return KeepProfile(weak, answer, "me response is null"); });
}

std::optional<SocialProfile> FBSocialAdapter::CreateProfile(Value user) const
{
    if (!user.is_object()) {
        return std::nullopt;
    }
    std::string avatar;
    if (const Value* picture = PageValue::Find(user, "picture")) {
        const Value* data = PageValue::Find(*picture, "data");
        const Value* url = data != nullptr ? PageValue::Find(*data, "url") : nullptr;
        avatar = url != nullptr ? PageValue::ToText(*url) : std::string();
    }
    const Value* name = PageValue::Find(user, "name");
    if (!user.contains("first_name") && name != nullptr) {
        auto [first, last] = NameParts(PageValue::ToText(*name));
        user["first_name"] = first;
        user["last_name"] = last;
    }
    SocialProfile profile;
    PageValue::CopyText(user, "id", profile.Uid);
    PageValue::CopyText(user, "first_name", profile.FirstName);
    PageValue::CopyText(user, "last_name", profile.LastName);
    profile.Avatar = avatar;
    return profile;
}

engine::Promise<Value> FBSocialAdapter::Invite(const std::string& message, const std::optional<Value>& parameters)
{
    Value dialog{{"method", "apprequests"}, {"message", message}, {"data", ""}, {"filters", Value::array({"app_non_users"})}};
    if (parameters) {
        const Value* requestKey = PageValue::Find(*parameters, "request_key");
        dialog["data"] = requestKey != nullptr ? *requestKey : Value();
        if (const Value* to = PageValue::Find(*parameters, "to")) {
            dialog["to"] = *to;
        }
    }
    std::weak_ptr<FBSocialAdapter> weak = WeakSelf<FBSocialAdapter>();
    return Ui(dialog).Then([weak](const Value& answer) {
        std::shared_ptr<FBSocialAdapter> self = weak.lock();
        if (self != nullptr && !answer.is_null()) {
            self->Log("Invited :" + answer.dump());
        }
        return answer;
    });
}

engine::Promise<Value> FBSocialAdapter::Opengraph(const std::shared_ptr<ISocialAction>& action)
{
    const auto& graph = static_cast<const FBViralGraph&>(*action);
    std::string address = PageText("ogurl").value_or("") + "?obj=" + graph.Obj + "&id=" + std::to_string(graph.Id)
        + "&action=" + graph.Action;
    if (graph.ExtraParams && graph.ExtraParams->is_object()) {
        for (const auto& [name, value] : graph.ExtraParams->items()) {
            address += "&" + name + "=" + PageValue::ToText(value);
        }
    }
    ExternalInterface::CallFromIframe("opengraph", {graph.Action, graph.Obj, address, graph.Mess});
    return engine::Promise<Value>::Resolved(Value());
}

std::string FBSocialAdapter::Uid() const { return PageText("viewer_id").value_or(""); }

std::optional<std::string> FBSocialAdapter::CommunityURL() const
{
    std::optional<std::string> community = PageText("commun");
    return community ? std::string(SITE_URL) + "pages/" + PageText("communpage").value_or("") + "/" + *community
                     : std::string();
}

std::string FBSocialAdapter::FlashVarsReferrer() const { return PageText("owner_id").value_or(""); }

std::string FBSocialAdapter::FlashVarsAccessToken() const { return PageText("access_token").value_or(""); }

Value FBSocialAdapter::WallParams() const { return WallPostPairs(); }
