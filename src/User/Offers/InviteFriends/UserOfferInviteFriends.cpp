#include "User/Offers/InviteFriends/UserOfferInviteFriends.h"

#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "Game.h"
#include "GameLogger.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferInviteFriends.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"
#include "UI/WindowsSystem/Components/RegisteredWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

void UserOfferInviteFriends::Update(const nlohmann::ordered_json& data)
{
    UserOffer::Update(data);
    auto record = engine::json::FromJson<ServerOfferInviteFriends>(data);
    if (record.Reward) {
        Reward = std::move(*record.Reward);
    }
    if (record.FriendReward) {
        FriendReward = std::move(*record.FriendReward);
    }
    if (record.Need) {
        Need = *record.Need;
    }
    if (record.Progress) {
        Progress = *record.Progress;
    }
    NewFriendsUids = std::move(record.NewFriendsUids);
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(UserEvents::UserOfferUpdated<UserOfferInviteFriends>(this));
    }
}

bool UserOfferInviteFriends::CanGetAnyReward() const
{
    return !NewFriendsUids.empty() || (!Reward.empty() && Progress >= Need);
}

void UserOfferInviteFriends::TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams)
{
    TryOpenWindow(true, addLogParams.has_value(), false, addLogParams);
}

void UserOfferInviteFriends::TryOpenWindow(
    bool, bool, bool, const std::optional<ServerLogsParams::Map>& addLogParams)
{
    if (_windowOpen) {
        return;
    }
    WindowsController* windows = Game::Windows();
    const std::string name(WINDOW_NAME);
    AbstractWindow* window = windows != nullptr
        ? windows->ScreenChange(name, RegisteredWindow::AttacherFor(name), nullptr, true, false, addLogParams, false)
        : nullptr;
    if (window == nullptr) {
        GameLogger::warning("[Offers] No window " + name + " for " + ToString());
        return;
    }
    _windowOpen = true;
    std::weak_ptr<UserOffer> weak = weak_from_this();
    window->ClosePromise()
        .Finally([weak] {
            if (auto self = std::static_pointer_cast<UserOfferInviteFriends>(weak.lock())) {
                self->_windowOpen = false;
            }
        })
        .Done();
}
