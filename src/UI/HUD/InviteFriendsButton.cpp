/*
 * Shows the button while the offer exists and no lock is set, and opens the offer's window on a
 * click. Init sets the state and starts listening, each offer update runs CheckActive again, and
 * OnDestroy ends both subscriptions.
 */
#include "UI/HUD/InviteFriendsButton.h"

#include "UI/OffersController.h"
#include "User/Offers/InviteFriends/UserOfferInviteFriends.h"

void InviteFriendsButton::Init()
{
    CheckActive();
    AddListeners();
}

bool InviteFriendsButton::NeedActive() const
{
    return !_lockActive && OffersController::GetOfferInviteFriends() != nullptr;
}

void InviteFriendsButton::CheckActive()
{
    GetGameObject().SetActive(NeedActive());
    CheckAlarm();
}

void InviteFriendsButton::CheckAlarm()
{
    const auto offer = OffersController::GetOfferInviteFriends();
    if (alarm) {
        alarm->SetActive(offer != nullptr && offer->CanGetAnyReward());
    }
}

void InviteFriendsButton::LockActive(bool active)
{
    _lockActive = active;
    // The lock changes visibility alone; the mark keeps its state.
    GetGameObject().SetActive(NeedActive());
}

EventController::EventDelegate<UserEvents::UserOfferUpdated<UserOfferInviteFriends>> InviteFriendsButton::Listener()
{
    return {this, &InviteFriendsButton::OnOfferUpdated};
}

void InviteFriendsButton::AddListeners()
{
    _clickSub.Dispose();
    _clickSub = onClick().Subscribe([](engine::Unit) {
        // Looked up at click time, since the offer may have ended after the wiring.
        if (const auto offer = OffersController::GetOfferInviteFriends()) {
            offer->TryOpenWindow(false, true, false, std::nullopt);
        }
    });
    // The flag keeps a second call from registering the listener twice.
    if (!_listens && EventController::Instance() != nullptr) {
        EventController::AddListener(Listener());
        _listens = true;
    }
}

void InviteFriendsButton::RemoveListener()
{
    if (_listens && EventController::Instance() != nullptr) {
        EventController::RemoveListener(Listener());
    }
    // Cleared even when the controller is already gone.
    _listens = false;
}

void InviteFriendsButton::OnDestroy()
{
    BasicButton::OnDestroy();
    _clickSub.Dispose();
    RemoveListener();
}
