/*
 * Serves the game inside My World through one script function of the page and a set of named page
 * callbacks. Friend lists and the own profile come straight from the promise of Api, whose answer
 * a continuation turns into profiles. The payment and request dialogs work in two steps: the
 * answer to the call itself is dropped, and a promise kept in a member is settled once the page
 * reports the outcome through a callback of its own. Identity and links are read from the page
 * variables without any call.
 */
#include "Platform/Adapter/Implements/MMSocialAdapter.h"

#include "Platform/Adapter/Actions/Payment.h"
#include "Platform/Adapter/Actions/SocialRequest.h"
#include "Platform/Adapter/PageValue.h"
#include "Platform/Adapter/SocialNetwork.h"

#include <utility>

namespace {

using Value = engine::json::Value;

// Settles a dialog at most once. The slot is emptied before Resolve, so whatever that sets off
// finds no dialog open, and a second callback for the same dialog returns at the first check.
void ResolveOpen(std::optional<engine::Promise<Value>>& open, const Value& value)
{
    if (!open) {
        return;
    }
    engine::Promise<Value> dialog = *open;
    open.reset();
    dialog.Resolve(value);
}

} // namespace

MMSocialAdapter::MMSocialAdapter(std::shared_ptr<SocialAdapterParams> params)
    : AbstractSocialAdapter(std::string(SocialNetwork::MOJMIR), std::move(params))
{
    _isLoggedIn.SetValue(true);
    AddActionsHandlers({
        SocialActionHandler::Of<SocialRequest>([this](const std::shared_ptr<ISocialAction>& action) {
            const auto& request = static_cast<const SocialRequest&>(*action);
            engine::Promise<Value> sent;
            // Stored before the call goes out, so that "onRequest" finds the promise however soon
            // it comes. The payment handler keeps the same order for "onPayment".
            _requestPromise = sent;
            Api("app.friends.request",
                Value{{"friends", Value::array({request.Uid})}, {"text", request.Message}, {"img_url", request.Url}})
                .Done();
            return sent;
        }),
        SocialActionHandler::Of<Payment>([this](const std::shared_ptr<ISocialAction>& action) {
            const auto& payment = static_cast<const Payment&>(*action);
            engine::Promise<Value> paid;
            _paymentPromise = paid;
            Api("app.payments.showDialog",
                Value{{"service_id", payment.Pid}, {"service_name", payment.Pname}, {"mailiki_price", payment.Amt}})
                .Done();
            return paid;
        }),
    });
}

void MMSocialAdapter::AddNetworkCallbacks()
{
    OnPage("apiCallback", &MMSocialAdapter::AnswerApiCall);
    OnPage("onPayment", &MMSocialAdapter::ConfirmPayment);
    OnPage("onRequest", &MMSocialAdapter::ConfirmRequest);
    OnPage("onPublish", &MMSocialAdapter::OnPublish);
    OnPage("onInvite", &MMSocialAdapter::OnInvite);
}

engine::Promise<Value> MMSocialAdapter::Api(const std::string& method, const Value& argument)
{
    // The argument crosses to the page as text whatever its JSON type, which lets one call shape
    // serve objects, a plain uid and a bare true.
    return CallPage("api", {method, PageValue::ToText(argument)});
}

engine::Promise<AbstractSocialAdapter::Profiles> MMSocialAdapter::GetFriends(std::int32_t)
{
    return ProfilesOf("common.friends.getExtended", Value::object());
}

engine::Promise<AbstractSocialAdapter::Profiles> MMSocialAdapter::GetAppFriends()
{
    return ProfilesOf("common.friends.getAppUsers", Value(true));
}

engine::Promise<AbstractSocialAdapter::Profiles> MMSocialAdapter::ProfilesOf(const std::string& method, const Value& argument)
{
    // Held weakly, so a request still waiting for the page does not keep the adapter alive. The
    // method name is copied along only for the failure text.
    std::weak_ptr<MMSocialAdapter> weak = WeakSelf<MMSocialAdapter>();
    return Api(method, argument).Then(
        [weak, method](const Value& answer) { return ProfilesFrom(weak, answer, method + " response is null"); });
}

engine::Promise<SocialProfile> MMSocialAdapter::GetProfile()
{
    std::weak_ptr<MMSocialAdapter> weak = WeakSelf<MMSocialAdapter>();
    // The answer is read as a list even for this single uid; its first element is the profile to
    // keep.
    return Api("common.users.getInfo", Value(Uid())).Then([weak](const Value& answer) {
        return KeepProfile(weak, FirstOf(answer), "common.users.getInfo response is null");
    });
}

std::optional<SocialProfile> MMSocialAdapter::CreateProfile(const Value& user) const
{
    // Anything but an object, such as a null element, gives no profile at all rather than an empty
    // one.
    if (!user.is_object()) {
        return std::nullopt;
    }
    SocialProfile profile;
    PageValue::CopyText(user, "uid", profile.Uid);
    PageValue::CopyText(user, "first_name", profile.FirstName);
    PageValue::CopyText(user, "last_name", profile.LastName);
    PageValue::CopyText(user, "pic", profile.Avatar);
    return profile;
}

engine::Promise<Value> MMSocialAdapter::Invite(const std::string&, const std::optional<Value>&)
{
    // The dialog's outcome is not awaited: the resolved value says only that the page was asked,
    // not that anybody was invited.
    Api("app.friends.invite", Value::object()).Done();
    return engine::Promise<Value>::Resolved(Value::array({""}));
}

std::string MMSocialAdapter::Uid() const { return PageText("vid").value_or(""); }

// A missing variable compares unequal to "1", so it counts as no app user.
bool MMSocialAdapter::AppUser() const { return PageText("is_app_user") == "1"; }

std::optional<std::string> MMSocialAdapter::CommunityURL() const
{
    std::optional<std::string> community = PageText("commun");
    // The result always holds a text: "commun" of 123 gives SITE_URL and "community/123", while a
    // missing one gives "" and not an empty optional.
    return community ? std::string(SITE_URL) + "community/" + *community : std::string();
}

std::string MMSocialAdapter::FlashVarsReferrer() const { return PageText("referer_id").value_or(""); }

Value MMSocialAdapter::WallParams() const { return WallPostPairs(); }

void MMSocialAdapter::OnInvite(const Value& value) { ResolveOpen(_invitePromise, value); }

void MMSocialAdapter::OnPublish(const Value& value) { ResolveOpen(_publishPromise, value); }
