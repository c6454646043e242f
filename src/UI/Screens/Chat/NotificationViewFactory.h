/*
 * Declares the component that holds the templates and sprites for notification views and creates
 * the views from them. The public optional fields are to be filled and Init called before the
 * first Create call; UpdateView then keeps a finished view's time, item hint and online state
 * current. Created views belong to the parent node, and the returned pointers are only borrowed.
 */
#pragma once
// Makes the views of the community's notifications (race tasks and help
// given), with texts and pictures by kind, and the own-notices views: notices
// of a community, join requests and invitations with their answer buttons.
// Notification views are never pooled.

#include "engine/scene/Component.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Template.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class GameObject;
}
class ChatBaseMessageView;
class ChatUserGotoBubble;
class CommunityInvite;
class CommunityNotice;
class CommunityNotification;
class CommunityRequest;
class UserCommunity;
class UserMessage;

class NotificationViewFactory : public engine::Component {
public:
    // These codes go to UserCommunities as the answer to requests and invitations alike, so their
    // values must match what it expects.
    static constexpr int ACCEPT_ACTION = 1;
    static constexpr int DECLINE_ACTION = 2;
    // Refills the own-notices tab after an answer.
    using Refill = std::function<void()>;

    // An unset template is not fatal: the matching Create method logs an error and returns null.
    std::optional<engine::Template> myTemplate;
    std::optional<engine::Template> friendTemplate;
    std::optional<engine::Template> systemTemplate;
    std::optional<engine::Template> systemRequestTemplate;
    std::optional<engine::Template> systemInviteTemplate;
    std::optional<engine::Sprite> baseAvatar;
    std::optional<engine::Sprite> treeImage;
    std::optional<engine::Sprite> trainImage;
    // Fallback pair with startBack for each type that has no pictures of its own.
    std::optional<engine::Sprite> startImage;
    // Items have a background but no corner sprite here, since their corner shows the item's own
    // icon.
    std::optional<engine::Sprite> goodsBack;
    std::optional<engine::Sprite> treeBack;
    std::optional<engine::Sprite> trainBack;
    std::optional<engine::Sprite> startBack;

    void Init();

    // Picks between the next two methods by comparing the notification's uid1 with the player's
    // uid.
    ChatBaseMessageView* CreateNotificationView(
        const std::shared_ptr<CommunityNotification>& notification, engine::GameObject* parent, ChatUserGotoBubble* gotoBubble);
    ChatBaseMessageView* CreateMyNotificationView(
        const std::shared_ptr<CommunityNotification>& notification, engine::GameObject* parent);
    // Throws std::logic_error when the player has no community, as CreateMyNotificationView does.
    ChatBaseMessageView* CreateFriendNotificationView(const std::shared_ptr<CommunityNotification>& notification,
        engine::GameObject* parent, ChatUserGotoBubble* gotoBubble, bool isNotice);
    ChatBaseMessageView* CreateNoticeNotificationView(
        const std::shared_ptr<CommunityNotification>& notification, engine::GameObject* parent, ChatUserGotoBubble* gotoBubble);
    ChatBaseMessageView* CreateNoticeView(const std::shared_ptr<CommunityNotice>& notice, engine::GameObject* parent);
    // The refill is copied into the button handlers and may run long after this call, so whatever
    // it captures must live that long; it may also be empty.
    ChatBaseMessageView* CreateRequestView(
        const std::shared_ptr<CommunityRequest>& request, engine::GameObject* parent, Refill refill);
    ChatBaseMessageView* CreateInviteView(
        const std::shared_ptr<CommunityInvite>& invite, engine::GameObject* parent, Refill refill);
    void UpdateView(ChatBaseMessageView& view, std::int64_t now) const;

    static std::string GenerateNotificationText(const CommunityNotification& notification, const UserCommunity& community);
    static std::string GenerateNotificationNoticeText(const CommunityNotification& notification);

private:
    ChatBaseMessageView* InstantiateView(const std::shared_ptr<UserMessage>& message, const std::string& name,
        const std::string& text, const std::optional<engine::Template>& source, engine::GameObject* parent) const;
    void SetupImages(ChatBaseMessageView& view, const CommunityNotification& notification) const;

    // Set by Init and passed to the views at each time update.
    std::string _justTextLocalize;
    std::string _agoTextLocalize;
};
