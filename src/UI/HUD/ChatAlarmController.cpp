/*
 * Sums the user's unread chat counters into an alarm mark with a short label. Init subscribes to
 * the chat's events and to the global wishes event, and each of them leads to CheckAlarm, which
 * recounts everything. Detach undoes what Init set up, both before a new Init and on destruction.
 */
#include "UI/HUD/ChatAlarmController.h"

#include "Game.h"
#include "UI/Screens/Chat/ChatScreen.h"
#include "User/Chat/UserChat.h"
#include "User/UserData.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace {

UserChat* PlayersChat() { return Game::User != nullptr ? Game::User->Chat.get() : nullptr; }

} // namespace

void ChatAlarmController::Init()
{
    // Makes Init repeatable: without it a second call would open the chat screen twice per click
    // and double the other listeners.
    Detach();
    _subs.push_back(onClick().Subscribe([](engine::Unit) { ChatScreen::Of(); }));
    if (UserChat* chat = PlayersChat()) {
        for (engine::Event<>* event : {&chat->OnCommunityItemRequestsUpdated, &chat->OnNewCommunityItemRequest}) {
            _subs.push_back(event->Subscribe([this] { CheckAlarm(); }));
        }
        _subs.push_back(chat->OnNewCommunityRequest.Subscribe([this](const auto&) { CheckAlarm(); }));
        _subs.push_back(chat->OnNewMessageReceived.Subscribe([this](const auto&) { CheckAlarm(); }));
        _subs.push_back(chat->OnNewCommunityInvite.Subscribe([this](const auto&) { CheckAlarm(); }));
    }
    if (EventController::Instance() != nullptr) {
        EventController::AddListener(WishesListener());
        _listensToWishes = true;
    }
    CheckAlarm();
}

void ChatAlarmController::CheckAlarm()
{
    const UserChat* chat = PlayersChat();
    if (chat == nullptr) {
        return;
    }
    int total = 0;
    int extras = 0;
    // Messages, notifications, item requests and wishes count only inside a community; invites,
    // requests and notices count either way.
    if (chat->InCommunity()) {
        total += chat->GetNewMessagesCount() + chat->GetNewNotificationsCount(true)
            + chat->GetNewNotificationsCount(false) + chat->GetNewItemRequestsCount()
            + chat->GetNewWishesCount(true, false);
        extras += (chat->SomeonePutToMyItemRequest ? 1 : 0) + (chat->CanTakeMyRequest() ? 1 : 0);
    }
    total += chat->GetNewInvitesCount() + chat->GetNewRequestsCount() + chat->GetNewNoticesCount();
    // Extras raise the mark but stay out of the number: a total of 0 with one extra shows "!", and
    // a total of 4 with one extra shows "4".
    SetAlarm(total + extras > 0);
    if (countText) {
        countText->SetText(CountLabel(total));
    }
}

std::string ChatAlarmController::CountLabel(int total)
{
    if (total < 1) {
        return "!";
    }
    // 99 is still shown as "99"; 100 becomes "99+".
    return total > MAX_SHOWN ? std::to_string(MAX_SHOWN) + "+" : std::to_string(total);
}

EventController::EventDelegate<GameEvents::UsersWishesUpdated> ChatAlarmController::WishesListener()
{
    // Adding and removing both build the delegate here, so both name the same object and method.
    return {this, &ChatAlarmController::OnWishesUpdated};
}

void ChatAlarmController::Detach()
{
    for (engine::Disposable& sub : _subs) {
        sub.Dispose();
    }
    _subs.clear();
    // The flag limits removal to a listener that was really added, and the event controller may
    // already be gone at destruction.
    if (_listensToWishes && EventController::Instance() != nullptr) {
        EventController::RemoveListener(WishesListener());
    }
    _listensToWishes = false;
}

void ChatAlarmController::OnDestroy()
{
    BasicButtonWithAlarm::OnDestroy();
    Detach();
}
