/*
 * Joins two routes to the OK network: REST calls through _network for friends and profiles, and
 * page script functions for dialogs and adverts. Friend ids are fetched once and kept, while the
 * profiles of a page of them are asked for each time. A dialog leaves its promise in a member
 * slot, and the page callback registered under the matching name settles it later. Continuations
 * hold the adapter weakly, as an answer may arrive after it has gone.
 */
#include "Platform/Adapter/Implements/OKSocialAdapter.h"

#include "Platform/Adapter/Actions/Advertising.h"
#include "Platform/Adapter/Actions/Payment.h"
#include "Platform/Adapter/Actions/SocialRequest.h"
#include "Platform/Adapter/PageValue.h"
#include "Platform/Adapter/SocialNetwork.h"
#include "Platform/Web/ExternalInterface.h"
#include "Utils/Utils.h"

#include "engine/json/Parser.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace {

using Value = engine::json::Value;

// Backslash escapes resolved as a regular expression's unescaping does them.
std::string Unescaped(const std::string& text)
{
    // Each escape consumes two characters, so two backslashes followed by n give one backslash and
    // an n, not a line break. Other escaped characters stand for themselves.
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (text[i] != '\\' || i + 1 == text.size()) {
            plain += text[i];
            continue;
        }
        const char escaped = text[++i];
        plain += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped == 'r' ? '\r' : escaped;
    }
    return plain;
}

} // namespace

OKSocialAdapter::OKSocialAdapter(std::shared_ptr<SocialAdapterParams> params)
    : AbstractSocialAdapter(std::string(SocialNetwork::ODNOKLASSNIKI), std::move(params))
{
    _isLoggedIn.SetValue(true);
    // "api/" is appended without a separator, so the page's "api_server" has to end in a slash
    // itself. Without that variable the address is just "api/".
    _network = std::make_unique<OKAdapterNetworkManager>(PageText("api_server").value_or("") + "api/", "", IframeVars());
    AddActionsHandlers({
        SocialActionHandler::Of<SocialRequest>([this](const std::shared_ptr<ISocialAction>& action) {
            const auto& request = static_cast<const SocialRequest&>(*action);
            Log("try to send request " + request.Uid);
            std::string uids = request.Uid;
            // The uids arrive separated by commas, but the dialog is given semicolons: "1,2,3"
            // becomes "1;2;3".
            std::replace(uids.begin(), uids.end(), ',', ';');
            return OpenDialog(_requestPromise, "FAPI.UI.showNotification", {request.Message, "", uids});
        }),
        SocialActionHandler::Of<Payment>([this](const std::shared_ptr<ISocialAction>& action) {
            const auto& payment = static_cast<const Payment&>(*action);
            // The arguments go by position: the two nulls hold the fifth and sixth places, so that
            // "ok" and "true" stay seventh and eighth.
            return OpenDialog(_paymentPromise, "FAPI.UI.showPayment",
                {payment.Pname, payment.Pdesc, payment.Pid, payment.Amt, nullptr, nullptr, "ok", "true"});
        }),
        SocialActionHandler::Of<Advertising>([this](const std::shared_ptr<ISocialAction>& action) {
            Log("Adv Call");
            // The action's State is passed as the sole argument of the script function.
            // "confirmMidroll" brings the outcome back to the same slot.
            return OpenDialog(
                _completeAdPromise, "FAPI.invokeUIMethod", {static_cast<const Advertising&>(*action).State});
        }),
    });
}

void OKSocialAdapter::AddNetworkCallbacks()
{
    // The names are those the page calls, so they must match its script exactly. "confirmInvite"
    // and "confirmRequest" both end in ConfirmRequest.
    OnPage("confirmStreamPublish", &OKSocialAdapter::ConfirmStreamPublish);
    OnPage("confirmPayment", &OKSocialAdapter::ConfirmPayment);
    OnPage("confirmMidroll", &OKSocialAdapter::ConfirmMidroll);
    OnPage("confirmRequest", &OKSocialAdapter::ConfirmRequest);
    OnPage("onFapiCallback", &OKSocialAdapter::OnFapiCallback);
    OnPage("confirmInvite", &OKSocialAdapter::ConfirmInvite);
}

engine::Promise<AbstractSocialAdapter::Profiles> OKSocialAdapter::GetFriends(std::int32_t curPage)
{
    // Tests whether a list was kept, not whether it has entries, so a player without friends is
    // not asked about again.
    if (_friendList) {
        return PageOf(*_friendList, curPage);
    }
    std::weak_ptr<OKSocialAdapter> weak = WeakSelf<OKSocialAdapter>();
    return _network->SendToSN("friends/get", std::nullopt).Then([weak, curPage](const Value& answer) {
        std::shared_ptr<OKSocialAdapter> self = weak.lock();
        if (self == nullptr) {
            // The page can only be cut and requested with a live adapter, so the chain ends in a
            // rejection here.
            return engine::Promise<Profiles>::Rejected(Failure("The adapter is gone"));
        }
        // Kept only on an answer; a failed request leaves the cache unset, and the next call asks
        // the network again.
        self->_friendList = PageValue::Texts(&answer);
        return self->PageOf(*self->_friendList, curPage);
    });
}

engine::Promise<AbstractSocialAdapter::Profiles> OKSocialAdapter::GetAppFriends()
{
    if (_appFriendList) {
        // App friends have no page argument: callers get the first page of the list, from the
        // cache as well as from a fresh answer.
        return PageOf(*_appFriendList, 0);
    }
    std::weak_ptr<OKSocialAdapter> weak = WeakSelf<OKSocialAdapter>();
    return _network->SendToSN("friends/getAppUsers", std::nullopt).Then([weak](const Value& answer) {
        std::shared_ptr<OKSocialAdapter> self = weak.lock();
        if (self == nullptr) {
            return engine::Promise<Profiles>::Rejected(Failure("The adapter is gone"));
        }
        const Value* uids = PageValue::Find(answer, "uids");
        if (uids == nullptr) {
            self->Log("GetAppFriends No uids");
            return engine::Promise<Profiles>::Resolved(Profiles{});
        }
        self->_appFriendList = PageValue::Texts(uids);
        return self->PageOf(*self->_appFriendList, 0);
    });
}

engine::Promise<Value> OKSocialAdapter::UsersInfo(const std::string& uids)
{
    // Serves both the friend pages and the own profile; several uids travel as one text joined by
    // commas, such as "5,8,13".
    return _network->SendToSN("users/getInfo", Value{{"uids", uids}, {"fields", _fields}, {"emptyPictures", true}});
}

engine::Promise<AbstractSocialAdapter::Profiles> OKSocialAdapter::PageOf(
    const std::vector<std::string>& uids, std::int32_t curPage)
{
    // FriendsPage's result is a copy, so the pending request does not depend on the cached list.
    // An empty page is answered here without asking the network for nobody.
    const std::vector<std::string> page = FriendsPage(uids, curPage);
    if (page.empty()) {
        return engine::Promise<Profiles>::Resolved(Profiles{});
    }
    std::weak_ptr<OKSocialAdapter> weak = WeakSelf<OKSocialAdapter>();
    return UsersInfo(Utils::Join(page, ",")).Then([weak](const Value& answer) {
        return ProfilesFrom(weak, answer, "getProfiles response is null");
    });
}

engine::Promise<SocialProfile> OKSocialAdapter::GetProfile()
{
    std::weak_ptr<OKSocialAdapter> weak = WeakSelf<OKSocialAdapter>();
    return UsersInfo(Uid()).Then([weak](const Value& answer) {
        std::shared_ptr<OKSocialAdapter> self = weak.lock();
        // An answer that is no list resolves early and so bypasses KeepProfile, leaving the
        // profile kept before untouched. With the adapter gone, the weak pointer goes on to
        // KeepProfile instead.
        if (self != nullptr && !answer.is_array()) {
            self->Log("No User Profile");
            return engine::Promise<SocialProfile>::Resolved(SocialProfile{});
        }
        return KeepProfile(weak, FirstOf(answer), "No User Profile");
    });
}

// Takes the user by value because the default picture is written into it; the caller's answer
// stays unchanged.
std::optional<SocialProfile> OKSocialAdapter::CreateProfile(Value user) const
{
    // Must come before the write to "pic_1" below, which needs an object.
    if (!user.is_object()) {
        return std::nullopt;
    }
    const Value* picture = PageValue::Find(user, "pic_1");
    const Value* defaultPicture = PageValue::Find(IframeVars(), "default_photo_50");
    // Both an absent and a null "pic_1" are replaced: with "default_photo_50" of "d.png" the
    // avatar becomes "d.png". An empty text counts as a picture and stays.
    if ((picture == nullptr || picture->is_null()) && defaultPicture != nullptr) {
        user["pic_1"] = *defaultPicture;
    }
    SocialProfile profile;
    PageValue::CopyText(user, "uid", profile.Uid);
    PageValue::CopyText(user, "first_name", profile.FirstName);
    PageValue::CopyText(user, "last_name", profile.LastName);
    PageValue::CopyText(user, "pic_1", profile.Avatar);
    return profile;
}

engine::Promise<Value> OKSocialAdapter::Invite(const std::string& message, const std::optional<Value>&)
{
    // Shares the request slot instead of having one of its own, which is why ConfirmInvite can
    // pass straight on to ConfirmRequest.
    return OpenDialog(_requestPromise, "FAPI.UI.showInvite", {message, "", ""});
}

std::string OKSocialAdapter::Uid() const { return PageText("logged_user_id").value_or(""); }

bool OKSocialAdapter::AppUser() const { return PageText("authorized") == "1"; }

std::optional<std::string> OKSocialAdapter::CommunityURL() const
{
    std::optional<std::string> community = PageText("commun");
    // A missing "commun" gives "" and not an empty optional; a value of 42 gives SITE_URL and
    // "group/42".
    return community ? std::string(SITE_URL) + "group/" + *community : std::string();
}

std::string OKSocialAdapter::FlashVarsReferrer() const { return PageText("referer").value_or(""); }

Value OKSocialAdapter::WallParams() const
{
    // "wp" is only logged here; the result is built from "custom_args".
    Log("flashVars.wp = " + PageText("wp").value_or(""));
    const std::optional<std::string> customArgs = PageText("custom_args");
    if (!customArgs) {
        return Value::object();
    }
    // Escapes are resolved before the split, so an escaped "&" separates pairs too: a=1\&b=2
    // yields a and b. Text that cannot be read as pairs gives an empty object, the same as a
    // missing variable.
    return PageValue::Pairs(Unescaped(*customArgs), '&').value_or(Value::object());
}

void OKSocialAdapter::ConfirmMidroll(const Value& state)
{
    const bool isExist = PageValue::Flag(state, "isExist");
    const std::string dataText = PageValue::ToText(PageValue::Copy(state, "data"));
    // A report with no advert waiting is dropped before anything is logged.
    if (!_completeAdPromise) {
        return;
    }
    Log(isExist ? "ads is " + dataText : "ads is absent with err: " + dataText);
    // Copied out and cleared before Resolve, so a handler that starts the next advert does not
    // have its new promise wiped.
    engine::Promise<Value> shown = *_completeAdPromise;
    _completeAdPromise.reset();
    // An absent advert also resolves, with false, so callers have to look at the value and not
    // wait for a rejection.
    shown.Resolve(Value(isExist));
}

void OKSocialAdapter::ConfirmInvite(const Value& value)
{
    Log("onInvite");
    ConfirmRequest(value);
}

void OKSocialAdapter::ConfirmStreamPublish(const Value& result)
{
    const std::string text = PageValue::ToText(result);
    std::optional<Value> parsed = engine::json::Parse(text);
    Log("resig = " + text);
    if (!_wallPostPromise) {
        return;
    }
    engine::Promise<Value> post = *_wallPostPromise;
    _wallPostPromise.reset();
    // Text that does not parse, or parses to something other than an object, counts as no result.
    const bool resultCame = parsed && parsed->is_object();
    if (_wallPostMediaTopic || !resultCame) {
        // For a media topic the page's result is final: true if an object came, else false. An
        // ordinary post gets here only without a result, so it always yields false.
        post.Resolve(Value(_wallPostMediaTopic && resultCame));
        return;
    }
    Value args = _streamPublishArgs.value_or(Value::object());
    // An ordinary post needs a second step: the page's object joins the kept arguments as "resig",
    // and the REST call does the publishing.
    args["resig"] = *parsed;
    std::weak_ptr<OKSocialAdapter> weak = WeakSelf<OKSocialAdapter>();
    // The promise is captured by value, so an answer settles it even when the adapter has gone;
    // only the log line needs the adapter. A null answer counts as not published.
    _network->SendToSN("stream/publish", args).Then([weak, post](const Value& answer) mutable {
        if (std::shared_ptr<OKSocialAdapter> self = weak.lock()) {
            self->Log("on stream/publish");
        }
        post.Resolve(Value(!answer.is_null()));
    }).Done();
}

void OKSocialAdapter::OnFapiCallback(const Value& value) { Log("apiCallback " + PageValue::ToText(value)); }
