/*
 * Declares the factory that the chat asks for views and hands them back to. Templates, the pool's
 * parent and the base picture are public and set from outside; the pools and the record of
 * template kinds stay private. The Setup helpers are static and work on the view they are given,
 * so other code that builds views can use them without a factory.
 */
#pragma once
// Makes the views of chat messages from their templates by kind, keeps the
// unpinned views that leave the list in pools by kind for reuse, and fills the
// parts of a view that chat, notification and request views share.

#include "UI/Screens/Chat/ChatMessageViewType.h"
#include "UI/Screens/Chat/MessageComponentPinned.h"

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Template.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

namespace engine {
class GameObject;
}
class ChatBaseMessageView;
class ChatUserGotoBubble;
class CommunityParticipant;
class Item;
class SystemMessage;
class UserData;
class UserMessage;

class MessageViewFactory : public engine::Component {
public:
    using PinAction = MessageComponentPinned::PinAction;
    using ParticipantData
        = std::tuple<std::shared_ptr<CommunityParticipant>, std::string, std::string, std::shared_ptr<UserData>>;

    // An unset template makes its Create method log an error and return null.
    std::optional<engine::Template> myMessageTemplate;
    std::optional<engine::Template> friendMessageTemplate;
    std::optional<engine::Template> systemMessageTemplate;
    // Chosen in place of the first three when isPinned is true.
    std::optional<engine::Template> pinnedMyMessageTemplate;
    std::optional<engine::Template> pinnedFriendMessageTemplate;
    std::optional<engine::Template> pinnedSystemMessageTemplate;
    // Pooled views hang here while inactive.
    engine::Handle<engine::GameObject> cacheParent;
    std::optional<engine::Sprite> baseAvatar;

    MessageViewFactory();

    void Init();

    // The pointer returned by the Create methods is borrowed: the view lives on an object in the
    // scene. Check it for null.
    ChatBaseMessageView* CreateSystemMessageView(const std::shared_ptr<SystemMessage>& message, engine::GameObject* parent,
        PinAction pinFunc, bool isPinned, bool btnToCommunity);
    ChatBaseMessageView* CreateMyMessageView(
        const std::shared_ptr<UserMessage>& message, engine::GameObject* parent, PinAction pinFunc, bool isPinned);
    ChatBaseMessageView* CreateFriendMessageView(const std::shared_ptr<UserMessage>& message, engine::GameObject* parent,
        PinAction pinFunc, bool isPinned, ChatUserGotoBubble* gotoBubble);

    // False means that the view's kind has no pool and the view was left as it was.
    bool ReturnToCache(ChatBaseMessageView& view);
    bool TryGetFromCache(ChatMessageViewType type, ChatBaseMessageView*& view);
    void UpdateView(ChatBaseMessageView& view, std::int64_t now) const;
    // Views made from a template so far (pooled views taken again not counted).
    int CreatedViews() const { return _createdViews; }

    // The tuple holds participant, role, name and user, in that order; the first and last may be
    // null.
    static ParticipantData GetParticipantData(const std::string& uid);
    static void SetupPinButton(ChatBaseMessageView& view, PinAction pinFunc, bool isPinned);
    static void SetupOnlineRole(
        ChatBaseMessageView& view, const std::string& role, const std::shared_ptr<CommunityParticipant>& sender);
    static void SetupAvatar(ChatBaseMessageView& view, const std::shared_ptr<CommunityParticipant>& sender,
        const std::optional<engine::Sprite>& baseAvatar);
    static void SetupGotoHint(ChatBaseMessageView& view, const std::shared_ptr<UserData>& user, ChatUserGotoBubble* bubble);
    static void SetupSimpleRole(ChatBaseMessageView& view, const std::string& role);
    static void SetupToCommunityButton(ChatBaseMessageView& view, bool shown);
    static void SetupItemHint(ChatBaseMessageView& view, std::shared_ptr<Item> item);
    static void SetupMessageSize(ChatBaseMessageView& view);
    // The online mark or the offline time of the sender, when the community knows it.
    static void UpdateSenderOnline(ChatBaseMessageView& view, std::int64_t now);

private:
    ChatBaseMessageView* InstantiateView(const std::shared_ptr<UserMessage>& message, const std::string& name,
        const std::optional<engine::Template>& source, engine::GameObject* parent);

    std::string _justTextLocalize;
    std::string _agoTextLocalize;
    // The pools store handles, which do not keep a view alive, so an entry may be dead by the time
    // it is taken.
    std::deque<engine::Handle<ChatBaseMessageView>> _cachedMyMessages;
    std::deque<engine::Handle<ChatBaseMessageView>> _cachedFriendMessages;
    std::deque<engine::Handle<ChatBaseMessageView>> _cachedSystemMessages;
    // Finds the pool by kind; the values point at the three deques above.
    std::map<ChatMessageViewType, std::deque<engine::Handle<ChatBaseMessageView>>*> _cache;
    // Keyed by template path. A template does not tell its kind by itself, so the kind is noted
    // when its first view is made.
    std::map<std::string, ChatMessageViewType> _templateKinds;
    // Goes up only after a new object proved to have a message view.
    int _createdViews = 0;
};
