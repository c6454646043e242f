/*
 * Builds chat views from templates in one pattern: work out the sender's name and the text, let
 * InstantiateView copy the template and fill it, then fit whichever components the copy carries.
 * Community notifications split into the player's own and those of others, and take their pictures
 * from SetupImages. Requests and invitations also get button handlers, which answer through
 * UserCommunities, remove the entry from the communities' chat and call the refill callback. Those
 * handlers capture ids and shared data by value and never the factory, and they look up the user,
 * community and windows again at the time of the press.
 */
#include "UI/Screens/Chat/NotificationViewFactory.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "GameLogger.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Chat/ChatBaseMessageView.h"
#include "UI/Screens/Chat/MessageComponentBackImage.h"
#include "UI/Screens/Chat/MessageComponentCommunityRequestButtons.h"
#include "UI/Screens/Chat/MessageComponentCount.h"
#include "UI/Screens/Chat/MessageComponentImage.h"
#include "UI/Screens/Chat/MessageComponentItemHint.h"
#include "UI/Screens/Chat/MessageComponentOnline.h"
#include "UI/Screens/Chat/MessageComponentOnlineRole.h"
#include "UI/Screens/Chat/MessageViewFactory.h"
#include "UI/Screens/Community/CommunityWindow.h"
#include "UI/Screens/Community/InfoScreenCommunityExtensions.h"
#include "UI/Utils/FloatingText.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Chat/CommunityInvite.h"
#include "User/Chat/CommunityNotice.h"
#include "User/Chat/CommunityNotification.h"
#include "User/Chat/CommunityRequest.h"
#include "User/Chat/UserChat.h"
#include "User/Communities/CommunityParticipant.h"
#include "User/Communities/UserCommunities.h"
#include "User/Communities/UserCommunity.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include <stdexcept>
#include <utility>

namespace {

// A community whose members enter by request only.
constexpr std::int32_t CommunityTypeByRequest = 2;

// The pointer is borrowed from the user's data, so callers fetch it anew for each use and don't
// store it; null before there is a user.
UserCommunities* NotificationCommunities() { return Game::User != nullptr ? Game::User->Communities.get() : nullptr; }

// Null both without a user and when the player has no community, so callers need a single test for
// the two cases.
std::shared_ptr<UserCommunity> NotificationCommunity()
{
    UserCommunities* communities = NotificationCommunities();
    return communities != nullptr ? communities->Community() : nullptr;
}

// An unloaded catalogue gives null, just as the callers expect for an item that can't be shown.
std::shared_ptr<Item> CatalogueItem(int id)
{
    return Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Get(id) : nullptr;
}

// A closable box over the chat with one green "ok" that closes it.
void InfoBox(const std::string& title, const std::string& text)
{
    if (WindowsController* windows = Game::Windows()) {
        InfoScreenCommunityExtensions::OfMessage(*windows, title, text);
    }
}

// Goes to a member's farm once the open screens have closed. The uid is resolved through the
// player's own community; an unknown or fake user gets only a floating "not_available" at the
// anchor, and the screens stay open.
void VisitFarm(const std::string& uid, engine::Transform& anchor)
{
    const auto community = NotificationCommunity();
    const auto user = community != nullptr ? community->GetUserData(uid) : nullptr;
    if (user == nullptr || user->IsFake()) {
        Utils::ShowFloatingText(anchor, Utils::Localize("not_available"));
        return;
    }
    if (WindowsController* windows = Game::Windows()) {
        // Closing takes time, so the continuation holds the user by shared pointer and asks for
        // the game again; with no game left it resolves without a visit. A failure at either stage
        // ends quietly.
        windows->CloseAllScreensPromise("NotificationViewFactory OnGoToFriend")
            .Then([user] {
                Game* game = Game::Instance();
                return game != nullptr ? game->GoToUserFarm(user.get()) : engine::Promise<void>::Resolved();
            })
            .Catch([](const std::exception_ptr&) {});
    }
}

// This is the chat held by the communities object, from which answered requests and invitations
// are removed; it is not the user's own Chat that sends messages.
UserChat* NotificationsChat()
{
    UserCommunities* communities = NotificationCommunities();
    return communities != nullptr ? communities->Chat.get() : nullptr;
}

} // namespace

// Both texts are localised once and reused at each time update. Init has to run before the first
// view is made, or the time line gets empty strings, and again if the language changes.
void NotificationViewFactory::Init()
{
    _justTextLocalize = Utils::Localize("chat_just_one");
    _agoTextLocalize = " " + Utils::Localize("chat_ago");
}

// Shared first step of the Create methods. The result is null if the template is unset or its copy
// lacks a ChatBaseMessageView, so callers test it before touching components.
ChatBaseMessageView* NotificationViewFactory::InstantiateView(const std::shared_ptr<UserMessage>& message,
    const std::string& name, const std::string& text, const std::optional<engine::Template>& source,
    engine::GameObject* parent) const
{
    if (!source) {
        GameLogger::error("[NotificationViewFactory] no template for a notification view");
        return nullptr;
    }
    engine::GameObject& made = source->Instantiate(parent);
    auto* view = made.GetComponent<ChatBaseMessageView>();
    if (view == nullptr) {
        // The copy already hangs below the parent, so returning without destroying it would leave
        // an unfilled node in the list.
        engine::Object::Destroy(&made);
        return nullptr;
    }
    view->Init(message, name, text);
    // The time is filled in right away, so that a new view doesn't wait for the first UpdateView
    // to show it.
    view->UpdateTime(GameTime::Now(), _justTextLocalize, _agoTextLocalize);
    return view;
}

ChatBaseMessageView* NotificationViewFactory::CreateNotificationView(
    const std::shared_ptr<CommunityNotification>& notification, engine::GameObject* parent, ChatUserGotoBubble* gotoBubble)
{
    // uid1 is the member the notification is about: if it equals the player's uid the view uses
    // myTemplate, otherwise friendTemplate.
    if (Game::User != nullptr && notification->uid1 == Game::User->Uid()) {
        return CreateMyNotificationView(notification, parent);
    }
    return CreateFriendNotificationView(notification, parent, gotoBubble, false);
}

// With isNotice only the text differs: it comes from the "chat_notice_" keys, which take no names.
// Template, pictures, role and avatar are handled alike.
ChatBaseMessageView* NotificationViewFactory::CreateFriendNotificationView(
    const std::shared_ptr<CommunityNotification>& notification, engine::GameObject* parent, ChatUserGotoBubble* gotoBubble,
    bool isNotice)
{
    const auto community = NotificationCommunity();
    // The text and the sender's data depend on the community, so a caller must have one before
    // asking for a view; its absence is an exception, not a null result.
    if (community == nullptr) {
        throw std::logic_error("Нет сообщества!");
    }
    const auto [sender, role, name, user] = MessageViewFactory::GetParticipantData(notification->uid1);
    const std::string text
        = isNotice ? GenerateNotificationNoticeText(*notification) : GenerateNotificationText(*notification, *community);
    ChatBaseMessageView* view = InstantiateView(notification, name, text, friendTemplate, parent);
    if (view == nullptr) {
        return nullptr;
    }
    MessageViewFactory::SetupOnlineRole(*view, role, sender);
    MessageViewFactory::SetupAvatar(*view, sender, baseAvatar);
    // ItemId is read for item notifications only; the other kinds show no item and get no hint.
    if (notification->type == CommunityNotification::TYPE_ITEM) {
        MessageViewFactory::SetupItemHint(*view, CatalogueItem(notification->ItemId));
    }
    SetupImages(*view, *notification);
    if (auto* count = view->GetComponent<MessageComponentCount>()) {
        count->SetCount(1);
    }
    MessageViewFactory::SetupGotoHint(*view, user, gotoBubble);
    return view;
}

// The player's own entry differs from a member's in three ways: it uses myTemplate, a plain role
// in place of the online one, and no goto hint, since there is nobody else to visit.
ChatBaseMessageView* NotificationViewFactory::CreateMyNotificationView(
    const std::shared_ptr<CommunityNotification>& notification, engine::GameObject* parent)
{
    const auto community = NotificationCommunity();
    if (community == nullptr) {
        throw std::logic_error("Нет сообщества!");
    }
    const auto [sender, role, name, user] = MessageViewFactory::GetParticipantData(notification->uid1);
    ChatBaseMessageView* view = InstantiateView(
        notification, name, GenerateNotificationText(*notification, *community), myTemplate, parent);
    if (view == nullptr) {
        return nullptr;
    }
    MessageViewFactory::SetupSimpleRole(*view, role);
    MessageViewFactory::SetupAvatar(*view, sender, baseAvatar);
    if (notification->type == CommunityNotification::TYPE_ITEM) {
        MessageViewFactory::SetupItemHint(*view, CatalogueItem(notification->ItemId));
    }
    SetupImages(*view, *notification);
    if (auto* count = view->GetComponent<MessageComponentCount>()) {
        count->SetCount(1);
    }
    return view;
}

ChatBaseMessageView* NotificationViewFactory::CreateNoticeNotificationView(
    const std::shared_ptr<CommunityNotification>& notification, engine::GameObject* parent, ChatUserGotoBubble* gotoBubble)
{
    return CreateFriendNotificationView(notification, parent, gotoBubble, true);
}

ChatBaseMessageView* NotificationViewFactory::CreateNoticeView(
    const std::shared_ptr<CommunityNotice>& notice, engine::GameObject* parent)
{
    // A notice names its community only when the record carried one.
    const std::string sender = notice->Community ? notice->Community->Name : std::string();
    return InstantiateView(notice, sender, notice->Text(), systemTemplate, parent);
}

// A request's sender may be null, or may have no user data. The view is still made then, but its
// online state is left as the template has it.
ChatBaseMessageView* NotificationViewFactory::CreateRequestView(
    const std::shared_ptr<CommunityRequest>& request, engine::GameObject* parent, Refill refill)
{
    const auto sender = request->Sender();
    ChatBaseMessageView* view = InstantiateView(request, "", request->Text(), systemRequestTemplate, parent);
    if (view == nullptr) {
        return nullptr;
    }
    const auto user = sender != nullptr ? sender->User() : nullptr;
    if (auto* online = view->GetComponent<MessageComponentOnline>(); online != nullptr && user != nullptr) {
        online->UpdateOnline(GameTime::Now(), user->LastWasOnline);
    }
    MessageViewFactory::SetupAvatar(*view, sender, baseAvatar);
    auto* buttons = view->GetComponent<MessageComponentCommunityRequestButtons>();
    if (buttons == nullptr) {
        return view;
    }
    // The uid is copied out, so the handlers don't keep the whole request alive.
    const std::string uid = request->Uid;
    const auto answer = [uid, refill](int action) {
        const auto community = NotificationCommunity();
        // Room is checked at the press and not when the view is made, because members may have
        // joined since. Only accepting needs a place: with a full community a decline still goes
        // through, while an accept shows the box and leaves the request in the list.
        if (action == ACCEPT_ACTION && (community == nullptr || !community->HaveSlotsToEnter())) {
            InfoBox("not_available", "community_attention_full");
            return;
        }
        UserCommunities::RequestAnswer(action, uid)
            .Then([uid, refill](bool answered) {
                // A false answer means the request could not be carried out, yet it is removed all
                // the same. Only a failed promise skips the steps below and leaves the request
                // listed.
                if (!answered) {
                    InfoBox("not_available", "neighbour_add_to_community_deny_commid");
                }
                if (UserChat* chat = NotificationsChat()) {
                    chat->RemoveRequest(uid);
                }
                if (refill) {
                    refill();
                }
            })
            .Catch([](const std::exception_ptr&) {});
    };
    // The refill may destroy this view while its handlers still exist, so they hold a handle,
    // which is tested before the view's transform serves as anchor.
    engine::Handle<ChatBaseMessageView> self(view);
    buttons->Init([answer] { answer(ACCEPT_ACTION); }, [answer] { answer(DECLINE_ACTION); },
        [uid, self] {
            if (self) {
                VisitFarm(uid, self->GetTransform());
            }
        });
    return view;
}

ChatBaseMessageView* NotificationViewFactory::CreateInviteView(
    const std::shared_ptr<CommunityInvite>& invite, engine::GameObject* parent, Refill refill)
{
    const std::string name = invite->CommunityBySearch ? invite->CommunityBySearch->Name : std::string();
    ChatBaseMessageView* view = InstantiateView(invite, name, invite->Text(), systemInviteTemplate, parent);
    // A failed view and a template without buttons meet in one test: the first returns null, the
    // second a view that can be read but not answered.
    auto* buttons = view != nullptr ? view->GetComponent<MessageComponentCommunityRequestButtons>() : nullptr;
    if (buttons == nullptr) {
        return view;
    }
    const std::string id = invite->CommunityId;
    // The invitation leaves the tab at once, whatever the answer brings.
    const auto dropInvite = [id, refill] {
        if (UserChat* chat = NotificationsChat()) {
            chat->RemoveInvite(id);
        }
        // Calling an empty std::function throws, so a caller that passes no refill is catered for
        // here.
        if (refill) {
            refill();
        }
    };
    const auto accept = [id, dropInvite] {
        UserCommunities* communities = NotificationCommunities();
        // A player belongs to one community at a time, so an accept from inside one shows the box
        // and drops the invitation without asking for the other's data.
        if (communities != nullptr && communities->Community() != nullptr) {
            InfoBox("not_available", "community_attention_enter");
            dropInvite();
            return;
        }
        if (communities != nullptr) {
            // The invitation carries only an id here, so the community's current type and free
            // places are fetched before choosing how to enter.
            communities->GetCommunityInfo(id)
                .Then([id](const std::shared_ptr<UserCommunity>& community) {
                    if (community == nullptr) {
                        return;
                    }
                    // An invitation doesn't open a community of this type directly: the accept
                    // becomes a join request, and the box tells the player so. For other types, a
                    // free place leads to InviteAnswer and a full community to the attention box.
                    if (community->Type == CommunityTypeByRequest) {
                        UserCommunities::Request(id)
                            .Then([] { InfoBox("community_request_title", "community_request_attention"); })
                            .Catch([](const std::exception_ptr&) {});
                    } else if (community->HaveSlotsToEnter()) {
                        UserCommunities::InviteAnswer(id, ACCEPT_ACTION).Catch([](const std::exception_ptr&) {});
                        if (UserChat* chat = NotificationsChat()) {
                            chat->RemoveInvite(id);
                        }
                    } else {
                        GameLogger::debug("community.getCount() = " + std::to_string(community->Count));
                        InfoBox("not_available", "community_attention_full");
                    }
                })
                .Catch([](const std::exception_ptr&) {});
        }
        dropInvite();
    };
    // The third handler opens the inviting community's window and leaves the invitation in place,
    // so the player can look before answering.
    buttons->Init(accept,
        [id, dropInvite] {
            UserCommunities::InviteAnswer(id, DECLINE_ACTION).Catch([](const std::exception_ptr&) {});
            dropInvite();
        },
        [id] { CommunityWindow::OfCommunity(id).Catch([](const std::exception_ptr&) {}); });
    return view;
}

void NotificationViewFactory::UpdateView(ChatBaseMessageView& view, std::int64_t now) const
{
    view.UpdateTime(now, _justTextLocalize, _agoTextLocalize);
    // The cast gives null for notices, requests and invitations, which share this update but have
    // no item; for them only the time and the sender's online state are refreshed.
    const auto notification = std::dynamic_pointer_cast<CommunityNotification>(view.Message);
    if (auto* hint = view.GetComponent<MessageComponentItemHint>();
        hint != nullptr && notification != nullptr && notification->type == CommunityNotification::TYPE_ITEM) {
        hint->Refresh(CatalogueItem(notification->ItemId));
    }
    MessageViewFactory::UpdateSenderOnline(view, now);
}

void NotificationViewFactory::SetupImages(ChatBaseMessageView& view, const CommunityNotification& notification) const
{
    auto* corner = view.GetComponent<MessageComponentImage>();
    auto* back = view.GetComponent<MessageComponentBackImage>();
    // The two components are different types with differently named image fields, so the lambda
    // takes a pointer to member. A template lacking the component, or one whose image handle is
    // empty, is passed over.
    const auto set = [](auto* part, auto member, const std::optional<engine::Sprite>& sprite) {
        if (part != nullptr && (part->*member)) {
            (part->*member)->SetSprite(sprite);
        }
    };
    switch (notification.type) {
    case CommunityNotification::TYPE_TREE_HELP:
        set(corner, &MessageComponentImage::image, treeImage);
        set(back, &MessageComponentBackImage::backImage, treeBack);
        break;
    case CommunityNotification::TYPE_TRAIN_HELP:
        set(corner, &MessageComponentImage::image, trainImage);
        set(back, &MessageComponentBackImage::backImage, trainBack);
        break;
    case CommunityNotification::TYPE_ITEM:
        // An item's picture is loaded by IconPlacer instead of coming from a sprite field. If the
        // item is unknown or the load fails, the corner gets no new picture, but the background is
        // set regardless.
        if (const auto item = CatalogueItem(notification.ItemId); item != nullptr && corner != nullptr && corner->image) {
            IconPlacer::LoadItemImage(corner->image.Get(), *item).Catch([](const std::exception_ptr&) {});
        }
        set(back, &MessageComponentBackImage::backImage, goodsBack);
        break;
    // Kinds without a case of their own share the start pictures, so a new type still gets a
    // complete view.
    default:
        set(corner, &MessageComponentImage::image, startImage);
        set(back, &MessageComponentBackImage::backImage, startBack);
        break;
    }
}

std::string NotificationViewFactory::GenerateNotificationText(
    const CommunityNotification& notification, const UserCommunity& community)
{
    // The type number is part of the key, so type 3 reads "chat_notification_3" and each new type
    // needs its own localised text.
    const std::string key = "chat_notification_" + std::to_string(notification.type);
    // Ready-made arguments in Data take precedence; Friends is consulted only when Data is empty.
    if (!notification.Data.empty()) {
        return Utils::Localize(key, notification.Data);
    }
    std::vector<std::string> names;
    for (const std::string& uid : notification.Friends) {
        // Uids that are no longer participants are skipped, and a participant without user data
        // appears as the bare uid. With Friends "7", "8", "9", where "8" is no participant and "9"
        // has no user, the arguments are the name of "7" and then "9", so there can be fewer names
        // than friends.
        if (const auto member = community.GetParticipantByUid(uid)) {
            const auto user = member->User();
            names.push_back(user != nullptr ? user->Name() : uid);
        }
    }
    return Utils::Localize(key, names);
}

std::string NotificationViewFactory::GenerateNotificationNoticeText(const CommunityNotification& notification)
{
    return Utils::Localize("chat_notice_" + std::to_string(notification.type));
}
