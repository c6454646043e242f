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
    // Calls the page function with the arguments and the call's id, resolved by
    // the page's answer to that id (OnApiCallback).
    engine::Promise<Value> CallPage(const std::string& function, std::vector<Value> arguments);
    // The page's {"id": call id, "data": ...}: settles that call once by the
    // network's rule; a missing, negative, unknown or answered id is ignored.
    void OnApiCallback(const Value& answer);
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
