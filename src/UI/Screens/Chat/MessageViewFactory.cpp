/*
 * Turns a chat message into a filled view: a Create method picks the template, InstantiateView
 * supplies a pooled or new view, and the Setup helpers fill the parts that the view has. A view
 * that is no longer needed comes back through ReturnToCache and waits, inactive, for the next
 * message of its kind. The helpers look up their component and do nothing when it is absent, so
 * one set of helpers serves different templates. UpdateView later refreshes the time and online
 * texts without rebuilding the view.
 */
#include "UI/Screens/Chat/MessageViewFactory.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "GameLogger.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/Chat/ChatBaseMessageView.h"
#include "UI/Screens/Chat/MessageComponentAvatar.h"
#include "UI/Screens/Chat/MessageComponentHintBase.h"
#include "UI/Screens/Chat/MessageComponentItemHint.h"
#include "UI/Screens/Chat/MessageComponentOnlineRole.h"
#include "UI/Screens/Chat/MessageComponentSimpleRole.h"
#include "UI/Screens/Chat/MessageComponentSize.h"
#include "User/AllUsers.h"
#include "User/Chat/SystemMessage.h"
#include "User/Chat/UserMessage.h"
#include "User/Communities/CommunityParticipant.h"
#include "User/Communities/UserCommunities.h"
#include "User/Communities/UserCommunity.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"

#include <utility>

namespace {

// A result that is not null also proves that Game::User is set, which callers rely on.
std::shared_ptr<UserCommunity> FactoryCommunity()
{
    return Game::User != nullptr && Game::User->Communities != nullptr ? Game::User->Communities->Community() : nullptr;
}

} // namespace

// The map points at this object's own deques and is not changed afterwards. A kind without an
// entry has no pool: taking from it misses and returning to it is refused.
MessageViewFactory::MessageViewFactory()
    : _cache{{ChatMessageViewType::FriendMessage, &_cachedFriendMessages},
        {ChatMessageViewType::MyMessage, &_cachedMyMessages}, {ChatMessageViewType::SystemMessage, &_cachedSystemMessages}}
{
}

// Has to run before views are made or updated, because both pass these stored texts on.
void MessageViewFactory::Init()
{
    _justTextLocalize = Utils::Localize("chat_just_one");
    // The leading space is part of the stored text, so it can be joined directly to what stands
    // before it.
    _agoTextLocalize = " " + Utils::Localize("chat_ago");
}

// The message must not be null, as its sender name is read at once. The result is null when the
// template is unset or carries no message view.
ChatBaseMessageView* MessageViewFactory::CreateSystemMessageView(const std::shared_ptr<SystemMessage>& message,
    engine::GameObject* parent, PinAction pinFunc, bool isPinned, bool btnToCommunity)
{
    ChatBaseMessageView* view = InstantiateView(
        message, message->SenderName(), isPinned ? pinnedSystemMessageTemplate : systemMessageTemplate, parent);
    if (view != nullptr) {
        SetupPinButton(*view, std::move(pinFunc), isPinned);
        // Set for both true and false, since a pooled view still has the state from its last
        // message.
        SetupToCommunityButton(*view, btnToCommunity);
    }
    return view;
}

ChatBaseMessageView* MessageViewFactory::CreateMyMessageView(
    const std::shared_ptr<UserMessage>& message, engine::GameObject* parent, PinAction pinFunc, bool isPinned)
{
    std::shared_ptr<CommunityParticipant> me;
    if (const auto community = FactoryCommunity()) {
        // Game::User needs no check of its own here: FactoryCommunity returns null without it.
        me = community->GetParticipantByUid(Game::User->Uid());
    }
    const std::string role = me != nullptr ? me->RoleName() : std::string();
    ChatBaseMessageView* view = InstantiateView(
        message, Game::User != nullptr ? Game::User->Name() : std::string(), isPinned ? pinnedMyMessageTemplate : myMessageTemplate, parent);
    if (view != nullptr) {
        SetupPinButton(*view, std::move(pinFunc), isPinned);
        // An empty role is written too, so a reused view does not keep the role of an earlier
        // message.
        SetupSimpleRole(*view, role);
        SetupAvatar(*view, me, baseAvatar);
    }
    return view;
}

ChatBaseMessageView* MessageViewFactory::CreateFriendMessageView(const std::shared_ptr<UserMessage>& message,
    engine::GameObject* parent, PinAction pinFunc, bool isPinned, ChatUserGotoBubble* gotoBubble)
{
    // Sender and user may each be null here; the name then comes from whatever GetParticipantData
    // could find.
    const auto [sender, role, name, user] = GetParticipantData(message->SenderId());
    ChatBaseMessageView* view
        = InstantiateView(message, name, isPinned ? pinnedFriendMessageTemplate : friendMessageTemplate, parent);
    if (view != nullptr) {
        SetupPinButton(*view, std::move(pinFunc), isPinned);
        SetupOnlineRole(*view, role, sender);
        SetupAvatar(*view, sender, baseAvatar);
        SetupGotoHint(*view, user, gotoBubble);
    }
    return view;
}

// Gives back an active view under the parent, filled with message, name and time, or null after
// logging an error. The first view from a template path is always instantiated, which records the
// path's kind; later calls with that path try the pool of that kind first and instantiate on a
// miss.
ChatBaseMessageView* MessageViewFactory::InstantiateView(const std::shared_ptr<UserMessage>& message,
    const std::string& name, const std::optional<engine::Template>& source, engine::GameObject* parent)
{
    if (!source) {
        GameLogger::error("[MessageViewFactory] no template for a message view");
        return nullptr;
    }
    ChatBaseMessageView* view = nullptr;
    // A template's kind is known once a view was made from it.
    const auto kind = _templateKinds.find(source->Path());
    if (kind != _templateKinds.end() && TryGetFromCache(kind->second, view)) {
        view->GetGameObject().SetParent(parent, false);
    } else {
        engine::GameObject& made = source->Instantiate(parent);
        view = made.GetComponent<ChatBaseMessageView>();
        if (view == nullptr) {
            GameLogger::error("[MessageViewFactory] the template " + source->Path() + " has no message view");
            // The object is already under the parent, so it is destroyed rather than left there as
            // an empty entry.
            engine::Object::Destroy(&made);
            return nullptr;
        }
        _templateKinds[source->Path()] = view->GetViewType();
        ++_createdViews;
    }
    // A pooled view was switched off by ReturnToCache, so it has to be switched on again before it
    // is shown.
    view->GetGameObject().SetActive(true);
    view->Init(message, name);
    view->UpdateTime(GameTime::Now(), _justTextLocalize, _agoTextLocalize);
    return view;
}

// Puts the view at the back of its kind's queue and parks it, inactive, under cacheParent. On
// false nothing has changed and the view is still the caller's to deal with. Return a view once
// per use: the queue is not searched for duplicates, and a second entry could give one view to two
// messages.
bool MessageViewFactory::ReturnToCache(ChatBaseMessageView& view)
{
    const auto queue = _cache.find(view.viewType);
    if (queue == _cache.end()) {
        GameLogger::error(
            "Return view to non-existent cache. View type = " + std::to_string(static_cast<int>(view.viewType)));
        return false;
    }
    queue->second->emplace_back(&view);
    view.GetGameObject().SetParent(cacheParent.Get(), false);
    view.GetGameObject().SetActive(false);
    return true;
}

// Takes the oldest live view of the kind. On a miss the view argument keeps its old value; on a
// hit the view is still inactive and under the pool's parent, and the caller has to change both.
bool MessageViewFactory::TryGetFromCache(ChatMessageViewType type, ChatBaseMessageView*& view)
{
    const auto queue = _cache.find(type);
    if (queue == _cache.end()) {
        return false;
    }
    // Handles whose view is gone are dropped on the way, so a queue of two dead handles and one
    // live one yields the live one and ends up empty.
    while (!queue->second->empty()) {
        engine::Handle<ChatBaseMessageView> pooled = queue->second->front();
        queue->second->pop_front();
        // A pooled view destroyed with its parent is gone from the pool too.
        if (pooled) {
            view = pooled.Get();
            return true;
        }
    }
    return false;
}

// The caller passes the time, so a whole list can be refreshed against the same moment.
void MessageViewFactory::UpdateView(ChatBaseMessageView& view, std::int64_t now) const
{
    view.UpdateTime(now, _justTextLocalize, _agoTextLocalize);
    UpdateSenderOnline(view, now);
}

void MessageViewFactory::UpdateSenderOnline(ChatBaseMessageView& view, std::int64_t now)
{
    auto* online = view.GetComponent<MessageComponentOnlineRole>();
    // Each lookup runs only if the one before it succeeded, so a user found at the end also means
    // that the online component exists.
    const auto community = online != nullptr && view.Message != nullptr ? FactoryCommunity() : nullptr;
    const auto sender = community != nullptr ? community->GetParticipantByUid(view.Message->SenderId()) : nullptr;
    const auto user = sender != nullptr ? sender->User() : nullptr;
    if (user != nullptr) {
        online->UpdateOnline(now, user->LastWasOnline);
    }
}

// Tries three sources in turn: a community participant, then user data the community holds for a
// non-member, then a made-up name. For an unknown uid of 77 the name is Player77 and the role is
// empty. A participant without user data gets an empty name, not the made-up one.
MessageViewFactory::ParticipantData MessageViewFactory::GetParticipantData(const std::string& uid)
{
    if (const auto community = FactoryCommunity()) {
        if (auto participant = community->GetParticipantByUid(uid)) {
            auto user = participant->User();
            // Name and role are read before the return, because the participant and user pointers
            // are moved from there.
            std::string name = user != nullptr ? user->Name() : std::string();
            std::string role = participant->RoleName();
            return {std::move(participant), std::move(role), std::move(name), std::move(user)};
        }
        if (auto user = community->GetUserData(uid)) {
            std::string name = user->Name();
            return {nullptr, std::string(), std::move(name), std::move(user)};
        }
    }
    return {nullptr, std::string(), "Player" + uid, nullptr};
}

void MessageViewFactory::SetupPinButton(ChatBaseMessageView& view, PinAction pinFunc, bool isPinned)
{
    if (auto* pinned = view.GetComponent<MessageComponentPinned>()) {
        pinned->InitPinButton(std::move(pinFunc), isPinned);
    }
}

// Init comes first, then the state for an empty role, then the online time, so for a known sender
// the time has the last word. A sender without user data passes 0 as the last time online.
void MessageViewFactory::SetupOnlineRole(
    ChatBaseMessageView& view, const std::string& role, const std::shared_ptr<CommunityParticipant>& sender)
{
    auto* online = view.GetComponent<MessageComponentOnlineRole>();
    if (online == nullptr) {
        return;
    }
    online->Init(role);
    if (role.empty()) {
        online->SetOfflineWithoutRole();
    }
    if (sender != nullptr) {
        const auto user = sender->User();
        online->UpdateOnline(GameTime::Now(), user != nullptr ? user->LastWasOnline : 0);
    }
}

void MessageViewFactory::SetupAvatar(ChatBaseMessageView& view, const std::shared_ptr<CommunityParticipant>& sender,
    const std::optional<engine::Sprite>& baseAvatar)
{
    auto* avatar = view.GetComponent<MessageComponentAvatar>();
    if (avatar == nullptr) {
        return;
    }
    const auto user = sender != nullptr ? sender->User() : nullptr;
    // Without a base picture a sender shows the initials of the name, as a
    // player does everywhere else; the message writes the name beside them.
    std::optional<engine::Sprite> standIn = baseAvatar;
    if (!standIn) {
        standIn = IconStandIn::LettersOf(IconStandIn::PLAYER_KIND, user != nullptr ? user->FullName() : std::string(),
            user != nullptr ? user->Uid() : std::string());
    }
    avatar->SetAvatarTexture(user != nullptr ? user->AvatarURL : std::string(),
        Game::AllUsers != nullptr ? &Game::AllUsers->Cache : nullptr, standIn);
}

// The current player, fake users and senders without user data get no hint set up.
void MessageViewFactory::SetupGotoHint(ChatBaseMessageView& view, const std::shared_ptr<UserData>& user, ChatUserGotoBubble* bubble)
{
    if (user == nullptr || user->IsCurrent() || user->IsFake()) {
        return;
    }
    if (auto* hint = view.GetComponent<MessageComponentHintBase>()) {
        hint->Init(bubble, user);
    }
}

void MessageViewFactory::SetupSimpleRole(ChatBaseMessageView& view, const std::string& role)
{
    if (auto* simple = view.GetComponent<MessageComponentSimpleRole>()) {
        simple->Init(role);
    }
}

void MessageViewFactory::SetupToCommunityButton(ChatBaseMessageView& view, bool shown)
{
    if (engine::RectTransform* container = view.ToCommunityContainer()) {
        container->GetGameObject().SetActive(shown);
    }
}

void MessageViewFactory::SetupItemHint(ChatBaseMessageView& view, std::shared_ptr<Item> item)
{
    if (auto* hint = view.GetComponent<MessageComponentItemHint>()) {
        hint->Setup(std::move(item));
    }
}

// Call it after the text is set, because Init measures the text. The Create methods do not do this
// themselves.
void MessageViewFactory::SetupMessageSize(ChatBaseMessageView& view)
{
    if (auto* size = view.GetComponent<MessageComponentSize>()) {
        size->Init();
    }
}
