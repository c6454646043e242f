/*
 * Keeps the alarm badge in step with NeedAlarm(): it is read when the button wakes and again on
 * EstateOrdersUpdated, while a tap just switches the badge off and leaves the orders untouched.
 */
#include "UI/HUD/HudEstateOrdersButton.h"

#include "Events/EventController.h"
#include "Game.h"
#include "User/EstateOrders/UserEstateOrders.h"
#include "User/UserData.h"

#include "engine/core/Unit.h"

void HudEstateOrdersButton::OnAwake()
{
    onClick().Subscribe([this](engine::Unit) { SetAlarm(false); });
    EventController::AddListener(
        EventController::EventDelegate<UserEvents::EstateOrdersUpdated>(this, &HudEstateOrdersButton::Refresh));
    // Without loaded orders the badge keeps the state it already has; UpdateAlarm would switch it
    // off.
    if (Game::User != nullptr && Game::User->EstateOrders != nullptr) {
        UpdateAlarm();
    }
}

void HudEstateOrdersButton::Refresh(const UserEvents::EstateOrdersUpdated&) { UpdateAlarm(); }

void HudEstateOrdersButton::UpdateAlarm()
{
    SetAlarm(Game::User != nullptr && Game::User->EstateOrders != nullptr && Game::User->EstateOrders->NeedAlarm());
}

void HudEstateOrdersButton::SetAlarm(bool active)
{
    if (alarmIcon && alarmIcon->ActiveSelf() != active) {
        alarmIcon->SetActive(active);
    }
}

void HudEstateOrdersButton::OnDestroy()
{
    BasicButton::OnDestroy();
    EventController::RemoveListener(
        EventController::EventDelegate<UserEvents::EstateOrdersUpdated>(this, &HudEstateOrdersButton::Refresh));
}
