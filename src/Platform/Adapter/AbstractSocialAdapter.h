#pragma once
// The game's one interface to the network or store account that gives the
// player an identity: login, the ids and auth key for the game server, the
// profile, friends, invitations, sharing, the community page and the social
// actions. The base answers every operation with its default (the adapter of
// the code "none") and holds what the web adapters share: the page calls
// waiting for their answer, the open one-at-a-time dialogs, the table of action
// handlers, the page callbacks any adapter answers and the ready step.

#include "Platform/Adapter/Actions/SocialActionHandler.h"
#include "Platform/Adapter/SocialAdapterParams.h"
#include "Platform/Adapter/SocialProfile.h"

#include "engine/core/Promise.h"
#include "engine/core/Reactive.h"
#include "engine/json/Value.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class ISocialAction;

class AbstractSocialAdapter : public std::enable_shared_from_this<AbstractSocialAdapter> {
public:
    using Value = engine::json::Value;
    using Profiles = std::vector<SocialProfile>;

    static constexpr std::int32_t DEFAULT_MAX_FRIENDS = 50;

    // `sn` none keeps the code "Abstract". Adapters are made by Create.
    AbstractSocialAdapter(std::optional<std::string> sn, std::shared_ptr<SocialAdapterParams> params);
    explicit AbstractSocialAdapter(std::shared_ptr<SocialAdapterParams> params);

    // Makes the adapter, registers the page callbacks (the adapter made last
    // answers them) and reports it ready one frame later.
    template <class T, class... Args>
    static std::shared_ptr<T> Create(Args&&... args)
    {
        auto adapter = std::make_shared<T>(std::forward<Args>(args)...);
        std::shared_ptr<AbstractSocialAdapter> base = adapter;
        base->Start();
        return adapter;
    }
    virtual ~AbstractSocialAdapter() = default;
    AbstractSocialAdapter(const AbstractSocialAdapter&) = delete;
    AbstractSocialAdapter& operator=(const AbstractSocialAdapter&) = delete;

    virtual std::string TAG() const { return "[AbstractSocialAdapter] "; }
    virtual std::optional<std::string> AccessToken() const { return std::nullopt; }
    virtual std::string SN() const { return _sn; }
    virtual engine::ReactiveProperty<bool>& IsLoggedIn() { return _isLoggedIn; }
    // The page size of the friend lists; below 1 one page holds them all.
    virtual std::int32_t MaxCountFriendsFromNetwork() const { return DEFAULT_MAX_FRIENDS; }
    virtual engine::Promise<void> Login();
    virtual void Logout() {}
    // `curPage` counts from 0.
    virtual engine::Promise<Profiles> GetFriends(std::int32_t curPage);
    virtual engine::Promise<Profiles> GetAppFriends();
    // An empty profile; the cache stays as it is.
    virtual engine::Promise<SocialProfile> GetProfile();
    virtual std::optional<SocialProfile> GetProfileCached() const { return _userProfile; }
    // Resolves with the adapter now in use; only the mobile adapter switches.
    virtual engine::Promise<std::shared_ptr<AbstractSocialAdapter>> ChangeAdapter(std::string_view sn);
    virtual engine::Promise<Value> Invite(const std::string& message, const std::optional<Value>& parameters);
    virtual bool IsShareAvailable() const { return false; }
    virtual engine::Promise<void> Share(const std::string& link);
    // The page's "locale", else the start-up locale.
    virtual std::string Locale() const;
    // The player's id in the network: the page's "uid", else "".
    virtual std::string Uid() const;
    virtual std::string AuthKey() const;
    // The player's id for the game server: the page's "multi_uid", else Uid.
    virtual std::string VtroUid() const;
    virtual std::string VtroAuthKey() const;
    // Whether the player has installed the game in the network: the page's "app_user", else true.
    virtual bool AppUser() const;
    // The game's community page: the page's "commun", else none.
    virtual std::optional<std::string> CommunityURL() const;
    // Where the player came from.
    virtual std::string FlashVarsReferrer() const { return {}; }
    // What a wall post put into the game's start link.
    virtual Value WallParams() const { return Value::object(); }
    // Called when the adapter is dropped.
    virtual void Free() {}

    const Value& IframeVars() const { return _params->IframeVars; }
    // A debug line headed by the adapter's tag.
    void Log(const std::string& text) const;
    // Appended after the handlers registered before, in order.
    void AddActionsHandlers(const std::vector<SocialActionHandler>& handlers);
    // The first handler of the action's type (or a base of it) starts it; without
    // one the promise is rejected with an error without text.
    engine::Promise<Value> Request(const std::shared_ptr<ISocialAction>& action);
    // One frame later: the start-up callback with this adapter, then the page's "onAdapterInit".
    void AfterInit();
    // Resolves with {"result": true} once the page was asked to reload.
    engine::Promise<Value> ReloadPage();

protected:
    using PageHandler = std::function<void(AbstractSocialAdapter& self, const Value& data)>;

    // Whether the adapter reports itself ready; an adapter whose child reports does not.
    virtual bool ReportsOwnReady() const { return true; }
    // The network's own page callbacks, registered once the adapter is shared
    // and the bridge is there; the base has none.
    virtual void AddNetworkCallbacks() {}
    // A page callback that reaches this adapter only while it lives.
    void OnPage(const std::string& name, PageHandler handler);
    template <class T>
    void OnPage(const std::string& name, void (T::*method)(const Value&))
    {
        OnPage(name, [method](AbstractSocialAdapter& self, const Value& data) { (static_cast<T&>(self).*method)(data); });
    }
    // This adapter for a continuation that must not keep it alive.
    template <class T>
    std::weak_ptr<T> WeakSelf()
    {
        return std::static_pointer_cast<T>(shared_from_this());
    }
    static std::exception_ptr Failure(const std::string& text);
    // The profile of `user` by the adapter's own CreateProfile becomes the
    // cached one; without one `nothing` rejects and the cache stays.
    template <class T>
    static engine::Promise<SocialProfile> KeepProfile(
        const std::weak_ptr<T>& weak, const Value& user, const std::string& nothing)
    {
        std::shared_ptr<T> self = weak.lock();
        std::optional<SocialProfile> profile = self != nullptr ? self->CreateProfile(user) : std::nullopt;
        if (!profile) {
            return engine::Promise<SocialProfile>::Rejected(Failure(nothing));
        }
        self->_userProfile = profile;
        return engine::Promise<SocialProfile>::Resolved(std::move(*profile));
    }
    // The first element of a list, else null.
    static Value FirstOf(const Value& list) { return list.is_array() && !list.empty() ? list.front() : Value(); }
    // One profile per user of `users` by the adapter's own CreateProfile, in
    // order; when `users` is no list, `nothing` is logged and rejects.
    template <class T>
    static engine::Promise<Profiles> ProfilesFrom(const std::weak_ptr<T>& weak, const Value& users, const std::string& nothing)
    {
        std::shared_ptr<T> self = weak.lock();
        if (self == nullptr) {
            return engine::Promise<Profiles>::Rejected(Failure("The adapter is gone"));
        }
        if (!users.is_array()) {
            self->Log(nothing);
            return engine::Promise<Profiles>::Rejected(Failure(nothing));
        }
        Profiles profiles;
        for (const Value& user : users) {
            if (std::optional<SocialProfile> profile = self->CreateProfile(user)) {
                profiles.push_back(std::move(*profile));
            }
        }
        return engine::Promise<Profiles>::Resolved(std::move(profiles));
    }
    // Opens a one-at-a-time dialog: the new promise goes into `slot`, then the
    // page function is called; the page's confirmation settles it.
    engine::Promise<Value> OpenDialog(
        std::optional<engine::Promise<Value>>& slot, const std::string& function, const std::vector<Value>& arguments);
    // "wp" read as name=value pairs joined by "_", logged first; empty when a pair lacks "=".
    Value WallPostPairs() const;
    // Resolves with the data; a missing or null data rejects "data is null".
    static void ResolveData(engine::Promise<Value>& action, const Value& data);

    // Calls the page function with the arguments and the call's id, resolved by
    // the page's answer to that id (OnApiCallback).
    engine::Promise<Value> CallPage(const std::string& function, std::vector<Value> arguments);
    // The page's {"id": call id, "data": ...}: settles that call once by the
    // network's rule; a missing, negative, unknown or answered id is ignored.
    void OnApiCallback(const Value& answer);
    // The page's "apiCallback": logged, then as OnApiCallback.
    void AnswerApiCall(const Value& answer);
    // The network's rule for a call's answer; the base resolves with the data.
    virtual void SettleAction(engine::Promise<Value>& action, const Value& data) { action.Resolve(data); }
    // At most MaxCountFriendsFromNetwork uids of page `page`.
    std::vector<std::string> FriendsPage(const std::vector<std::string>& uids, std::int32_t page) const;

    // The page's word on the open dialog: a payment or subscription resolves
    // when it converts to true and is rejected otherwise; a request resolves
    // with whatever came. Without an open dialog nothing happens.
    void ConfirmPayment(const Value& value);
    void ConfirmSubscription(const Value& value);
    void ConfirmRequest(const Value& value);

    // The variable of that name as text, when the page has it.
    std::optional<std::string> PageText(std::string_view name) const;

    std::shared_ptr<SocialAdapterParams> _params;
    engine::ReactiveProperty<bool> _isLoggedIn{false};
    // A call's id is its index; answered calls leave an empty slot, so ids never repeat.
    std::vector<std::optional<engine::Promise<Value>>> _actions;
    std::optional<SocialProfile> _userProfile;
    std::optional<std::vector<std::string>> _friendList;
    std::optional<std::vector<std::string>> _appFriendList;
    std::optional<engine::Promise<Value>> _paymentPromise;
    std::optional<engine::Promise<Value>> _subscriptionPromise;
    std::optional<engine::Promise<Value>> _requestPromise;
    std::optional<engine::Promise<Value>> _prerollPromise;
    std::optional<engine::Promise<Value>> _completeAdPromise;
    // Callers waiting to learn whether a mid-roll advert is ready.
    std::vector<engine::Promise<Value>> _prepareAdList;
    std::vector<SocialActionHandler> _snActionsHandlers;
    std::string _sn = "Abstract";

private:
    void Start();
    void AddPageCallbacks();
    void ConfirmPurchase(std::optional<engine::Promise<Value>>& dialog, const Value& value, const char* failure);
};
