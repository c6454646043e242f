/*
 * Gives every social operation a default result and connects the game's promises to the web page.
 * Create calls Start only after a shared pointer owns the adapter, because weak_from_this yields
 * an empty pointer before that. A call to the page either gets a numeric id in CallPage and is
 * answered through OnApiCallback, or takes a one-dialog slot and is answered by a Confirm method.
 * Both ways take the stored promise out before settling it, so a repeated answer finds nothing to
 * settle.
 */
#include "Platform/Adapter/AbstractSocialAdapter.h"

#include "Game.h"
#include "GameLogger.h"
#include "Platform/Adapter/Actions/ISocialAction.h"
#include "Platform/Adapter/PageValue.h"
#include "Platform/Web/ExternalInterface.h"
#include "Utils/TypeName.h"
#include "Utils/Utils.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/render/ScreenCapture.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace {

using Value = engine::json::Value;

// Resolved with the Base64 PNG of the whole screen once the frame being drawn
// has finished; rejected when there is no picture to take.
engine::Promise<Value> ScreenshotAtFrameEnd()
{
    engine::Promise<Value> shot;
    engine::Application* application = engine::Application::Current();
    if (application == nullptr) {
        shot.Reject(std::make_exception_ptr(std::runtime_error("no frame to take a screenshot of")));
        return shot;
    }
    // The lambda is built before AddHook returns its handle, so it captures a shared holder that
    // is filled afterwards; through it the hook can remove itself.
    auto hook = std::make_shared<engine::Disposable>();
    *hook = application->AddHook(engine::FramePhase::EndOfFrame, [shot, hook]() mutable {
        // Disposing first makes this a one-shot hook on both exits, including the early return
        // below.
        hook->Dispose();
        std::optional<std::string> png = engine::ScreenCapture::Png();
        if (!png) {
            shot.Reject(std::make_exception_ptr(std::runtime_error("the screen could not be read")));
            return;
        }
        shot.Resolve(Value(Utils::Base64Encode(*png)));
    });
    return shot;
}

std::string CurrentLog() { return Game::GameLogger != nullptr ? Game::GameLogger->GetCurrentLog() : std::string(); }

} // namespace

// A null params is replaced by a default object because IframeVars and Locale dereference _params
// without a check.
AbstractSocialAdapter::AbstractSocialAdapter(std::optional<std::string> sn, std::shared_ptr<SocialAdapterParams> params)
    : _params(params != nullptr ? std::move(params) : std::make_shared<SocialAdapterParams>())
{
    if (sn) {
        _sn = std::move(*sn);
    }
}

AbstractSocialAdapter::AbstractSocialAdapter(std::shared_ptr<SocialAdapterParams> params)
    : AbstractSocialAdapter(std::nullopt, std::move(params))
{
}

engine::Promise<void> AbstractSocialAdapter::Login() { return engine::Promise<void>::Resolved(); }

engine::Promise<AbstractSocialAdapter::Profiles> AbstractSocialAdapter::GetFriends(std::int32_t)
{
    return engine::Promise<Profiles>::Resolved(Profiles{});
}

engine::Promise<AbstractSocialAdapter::Profiles> AbstractSocialAdapter::GetAppFriends()
{
    return engine::Promise<Profiles>::Resolved(Profiles{});
}

engine::Promise<SocialProfile> AbstractSocialAdapter::GetProfile()
{
    return engine::Promise<SocialProfile>::Resolved(SocialProfile{});
}

engine::Promise<std::shared_ptr<AbstractSocialAdapter>> AbstractSocialAdapter::ChangeAdapter(std::string_view)
{
    // The base resolves with a null pointer, so a caller has to test the result before using it.
    return engine::Promise<std::shared_ptr<AbstractSocialAdapter>>::Resolved(nullptr);
}

engine::Promise<Value> AbstractSocialAdapter::Invite(const std::string&, const std::optional<Value>&)
{
    // typeid on the dereferenced object gives the dynamic type, so the line names the derived
    // adapter that lacks the override.
    Log(ShortTypeName(typeid(*this)) + " has no implementation for Invite");
    return engine::Promise<Value>::Resolved(Value());
}

engine::Promise<void> AbstractSocialAdapter::Share(const std::string&)
{
    GameLogger::error("Share is not available on " + SN() + " adapter");
    return engine::Promise<void>::Rejected();
}

std::optional<std::string> AbstractSocialAdapter::PageText(std::string_view name) const
{
    // A variable that is found counts even when its text is empty; the fallbacks in Locale,
    // VtroUid and the like apply only when Find returns null.
    const Value* value = PageValue::Find(IframeVars(), name);
    return value != nullptr ? std::optional(PageValue::ToText(*value)) : std::nullopt;
}

std::string AbstractSocialAdapter::Locale() const { return PageText("locale").value_or(_params->Locale); }

std::string AbstractSocialAdapter::Uid() const { return PageText("uid").value_or(""); }

std::string AbstractSocialAdapter::AuthKey() const { return PageText("auth_key").value_or(""); }

std::string AbstractSocialAdapter::VtroUid() const
{
    std::optional<std::string> multi = PageText("multi_uid");
    // Uid is virtual, so an adapter that overrides it changes this fallback too.
    return multi ? *multi : Uid();
}

std::string AbstractSocialAdapter::VtroAuthKey() const
{
    std::optional<std::string> multi = PageText("multi_auth_key");
    return multi ? *multi : AuthKey();
}

bool AbstractSocialAdapter::AppUser() const
{
    const Value* value = PageValue::Find(IframeVars(), "app_user");
    return value == nullptr || PageValue::ToBoolean(*value);
}

std::optional<std::string> AbstractSocialAdapter::CommunityURL() const { return PageText("commun"); }

void AbstractSocialAdapter::Log(const std::string& text) const
{
    engine::Log::Write(engine::LogLevel::Debug, TAG() + text);
}

void AbstractSocialAdapter::AddActionsHandlers(const std::vector<SocialActionHandler>& handlers)
{
    _snActionsHandlers.insert(_snActionsHandlers.end(), handlers.begin(), handlers.end());
}

engine::Promise<Value> AbstractSocialAdapter::Request(const std::shared_ptr<ISocialAction>& action)
{
    if (action != nullptr) {
        // The first match wins, so order of registration matters: a handler for SocialPurchase
        // placed before one for Payment would also take every Payment.
        for (const SocialActionHandler& handler : _snActionsHandlers) {
            if (handler.Action(*action)) {
                return handler.Handler(action);
            }
        }
    }
    // A null action ends here as well, since the type checks need a reference to a real object.
    return engine::Promise<Value>::Rejected();
}

void AbstractSocialAdapter::AfterInit()
{
    // The pending step holds no ownership: an adapter dropped within the frame is not kept alive,
    // and neither notification is sent.
    std::weak_ptr<AbstractSocialAdapter> weak = weak_from_this();
    Utils::NextFrame().Then([weak] {
        std::shared_ptr<AbstractSocialAdapter> self = weak.lock();
        if (self == nullptr) {
            return;
        }
        // The game receives the adapter before the page is told, so whatever the page does in
        // response comes after this callback.
        if (self->_params->InitCallback) {
            self->_params->InitCallback(self);
        }
        if (ExternalInterface::IsAvailable()) {
            ExternalInterface::CallFromIframe("onAdapterInit");
        }
    });
}

engine::Promise<Value> AbstractSocialAdapter::ReloadPage()
{
    if (!ExternalInterface::IsAvailable()) {
        return engine::Promise<Value>::Rejected(std::make_exception_ptr(std::runtime_error("reload error")));
    }
    ExternalInterface::CallFromIframe("reloadPage");
    return engine::Promise<Value>::Resolved(Value{{"result", true}});
}

engine::Promise<Value> AbstractSocialAdapter::CallPage(const std::string& function, std::vector<Value> arguments)
{
    engine::Promise<Value> call;
    // Stored before the page is called, so an answer that arrives during the call already finds
    // its slot. With two earlier calls the size becomes 3 and the id sent as the last argument is
    // 2.
    _actions.emplace_back(call);
    if (ExternalInterface::IsAvailable()) {
        arguments.emplace_back(static_cast<std::int32_t>(_actions.size() - 1));
        ExternalInterface::CallFromIframe(function, arguments);
    }
    return call;
}

void AbstractSocialAdapter::OnApiCallback(const Value& answer)
{
    const Value* id = PageValue::Find(answer, "id");
    // The id is compared as a signed 64-bit number before it becomes an index, so a negative one
    // cannot wrap into a huge size_t. After three calls 0 to 2 pass, while -1 and 3 are ignored.
    if (id == nullptr || !id->is_number_integer() || id->get<long long>() < 0
        || id->get<long long>() >= static_cast<long long>(_actions.size())) {
        return;
    }
    std::optional<engine::Promise<Value>>& slot = _actions[static_cast<std::size_t>(id->get<long long>())];
    if (!slot) {
        return;
    }
    // Copied out and cleared before settling: code run by the settlement may use CallPage, whose
    // emplace_back can reallocate _actions and leave the slot reference dangling. The slot is
    // emptied rather than erased, which keeps the later ids equal to their indexes.
    engine::Promise<Value> action = *slot;
    slot.reset();
    const Value* data = PageValue::Find(answer, "data");
    SettleAction(action, data != nullptr ? *data : Value());
}

void AbstractSocialAdapter::AnswerApiCall(const Value& answer)
{
    Log("apiCallback " + PageValue::ToText(answer));
    const Value* data = PageValue::Find(answer, "data");
    // Null data is only noted in the log; the answer still goes on, and SettleAction decides what
    // null means.
    if (data == nullptr || data->is_null()) {
        const Value* id = PageValue::Find(answer, "id");
        Log("apiCallback " + (id != nullptr ? PageValue::ToText(*id) : std::string()) + " is null");
    }
    OnApiCallback(answer);
}

std::vector<std::string> AbstractSocialAdapter::FriendsPage(const std::vector<std::string>& uids, std::int32_t page) const
{
    const std::int32_t size = MaxCountFriendsFromNetwork();
    // Without a positive page size the whole list is returned whatever page was asked for; this
    // also keeps a negative size out of the unsigned arithmetic below.
    if (size < 1) {
        return uids;
    }
    // A negative page reads as page 0. With 120 uids and a size of 50, page 2 skips 100 and takes
    // 20, and page 3 skips 150 and is empty.
    const std::size_t skip = static_cast<std::size_t>(std::max(page, 0)) * static_cast<std::size_t>(size);
    // Must come before the subtraction below, which would wrap around if skip exceeded the list's
    // size.
    if (skip >= uids.size()) {
        return {};
    }
    const std::size_t take = std::min(uids.size() - skip, static_cast<std::size_t>(size));
    return {uids.begin() + static_cast<std::ptrdiff_t>(skip), uids.begin() + static_cast<std::ptrdiff_t>(skip + take)};
}

void AbstractSocialAdapter::ConfirmPayment(const Value& value)
{
    // Payments and subscriptions have separate slots, so the answer to one leaves the other open.
    ConfirmPurchase(_paymentPromise, value, "Payment was not successful");
}

void AbstractSocialAdapter::ConfirmSubscription(const Value& value)
{
    ConfirmPurchase(_subscriptionPromise, value, "Subscription was not successful");
}

void AbstractSocialAdapter::ConfirmRequest(const Value& value)
{
    if (!_requestPromise) {
        return;
    }
    engine::Promise<Value> request = *_requestPromise;
    _requestPromise.reset();
    request.Resolve(value);
}

void AbstractSocialAdapter::ConfirmPurchase(
    std::optional<engine::Promise<Value>>& dialog, const Value& value, const char* failure)
{
    if (!dialog) {
        return;
    }
    // The slot is freed before the promise is settled, so a continuation can open a new dialog in
    // it without that one being cleared here.
    engine::Promise<Value> open = *dialog;
    dialog.reset();
    bool paid = false;
    try {
        paid = PageValue::ToBoolean(value);
    } catch (const std::invalid_argument& error) {
        // A word the page should not send counts as no payment rather than breaking the bridge.
        GameLogger::warning(TAG() + error.what());
    }
    if (paid) {
        // The caller gets the page's original value, not the converted flag.
        open.Resolve(value);
    } else {
        open.Reject(std::make_exception_ptr(std::runtime_error(failure)));
    }
}

std::exception_ptr AbstractSocialAdapter::Failure(const std::string& text)
{
    return std::make_exception_ptr(std::runtime_error(text));
}

engine::Promise<Value> AbstractSocialAdapter::OpenDialog(
    std::optional<engine::Promise<Value>>& slot, const std::string& function, const std::vector<Value>& arguments)
{
    engine::Promise<Value> dialog;
    // Filled before the page call, because a page that answers at once reaches the Confirm method
    // while CallFromIframe is still running.
    slot = dialog;
    ExternalInterface::CallFromIframe(function, arguments);
    return dialog;
}

Value AbstractSocialAdapter::WallPostPairs() const
{
    const std::optional<std::string> wallPost = PageText("wp");
    Log("flashVars.wp = " + wallPost.value_or(""));
    if (!wallPost) {
        return Value::object();
    }
    // A missing variable and an unreadable one both give an empty object, so callers need no
    // separate check: "a=1_b=2" gives two entries, "a=1_b" none.
    return PageValue::Pairs(*wallPost, '_').value_or(Value::object());
}

// Has the same parameters as SettleAction, so an override can forward to it where null means
// failure; the base's SettleAction resolves with null.
void AbstractSocialAdapter::ResolveData(engine::Promise<Value>& action, const Value& data)
{
    if (data.is_null()) {
        action.Reject(Failure("data is null"));
    } else {
        action.Resolve(data);
    }
}

void AbstractSocialAdapter::OnPage(const std::string& name, PageHandler handler)
{
    std::weak_ptr<AbstractSocialAdapter> weak = weak_from_this();
    ExternalInterface::AddCallback(
        name, [weak, handler = std::move(handler)](const Value& data) -> ExternalInterface::Result {
            // The locked pointer keeps the adapter alive until the handler returns, even if the
            // handler drops the last other reference.
            if (std::shared_ptr<AbstractSocialAdapter> self = weak.lock()) {
                handler(*self, data);
            }
            return std::monostate{};
        });
}

void AbstractSocialAdapter::Start()
{
    // Here rather than in the constructor, where the tag would be the base's for every adapter.
    Log("Create");
    if (ExternalInterface::IsAvailable()) {
        AddPageCallbacks();
        AddNetworkCallbacks();
    }
    // Comes after the registrations, so the callbacks are in place when the page hears
    // "onAdapterInit".
    if (ReportsOwnReady()) {
        AfterInit();
    }
}

void AbstractSocialAdapter::AddPageCallbacks()
{
    // The bridge outlives the adapter, so the callbacks reach it only while it lives.
    std::weak_ptr<AbstractSocialAdapter> weak = weak_from_this();
    ExternalInterface::AddCallback("getUserName", [weak](const Value&) -> ExternalInterface::Result {
        std::shared_ptr<AbstractSocialAdapter> self = weak.lock();
        // A dropped adapter and one without a cached profile both answer with an empty name.
        const std::optional<SocialProfile> profile = self != nullptr ? self->_userProfile : std::nullopt;
        return Value(profile ? profile->FirstName + " " + profile->LastName : std::string());
    });
    // This callback and the two below capture no adapter, so they work the same after it is gone.
    ExternalInterface::AddCallback(
        "getLogString", [](const Value&) -> ExternalInterface::Result { return Value(CurrentLog()); });
    ExternalInterface::AddCallback("enableDisableKeyboardCapture", [](const Value&) -> ExternalInterface::Result {
        return std::monostate{};
    });
    // Returns a promise, so the page's answer waits for the end of the frame.
    ExternalInterface::AddCallback(
        "getScreenshot", [](const Value&) -> ExternalInterface::Result { return ScreenshotAtFrameEnd(); });
}
