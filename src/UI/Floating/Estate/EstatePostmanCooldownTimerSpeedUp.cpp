/*
 * Joins a countdown and a paid button into one view that reports through two events. Init starts
 * the timer, shows the price and binds the double click; the price stored by ShowPrice is the one
 * checked when the player confirms.
 */
#include "UI/Floating/Estate/EstatePostmanCooldownTimerSpeedUp.h"

#include "Game.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/Floating/Estate/EstatePostmanOrderTimer.h"
#include "UI/IconPlacer.h"
#include "User/GameChecks.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <memory>
#include <string>

void EstatePostmanCooldownTimerSpeedUp::Init(const ServerEstate2Order& order)
{
    if (EstatePostmanOrderTimer* timer = _orderTimer.Get()) {
        _timerEnd.Dispose();
        // Subscribed before the timer starts, so that a time already past can still be reported;
        // the old subscription is dropped first to avoid raising the event twice.
        _timerEnd = timer->OnTimerEndAction.Subscribe([this] { OnTimerEndAction.Invoke(); });
        timer->Init(order.NextPostmanTime);
    }
    ShowPrice(order);
    if (ButtonTextIcon* button = _speedUpButton.Get()) {
        button->SetOnDoubleClick([this] { OnGlobalSpeedUpButton(); });
    }
    // Done last, as the new price text can change the button's width.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::RectTransform::Ensure(GetGameObject()));
}

void EstatePostmanCooldownTimerSpeedUp::ShowPrice(const ServerEstate2Order& order)
{
    const std::optional<ItemCount> speedUp = order.GlobalSpeedUpPrice();
    // An order without a speed-up price shows 0 and keeps the template's icon.
    price = speedUp ? speedUp->Count : 0;
    ButtonTextIcon* button = _speedUpButton.Get();
    if (button == nullptr) {
        return;
    }
    button->SetText(std::to_string(price));
    const std::shared_ptr<Item> item = speedUp ? speedUp->GetItem() : nullptr;
    if (item != nullptr && button->Icon() != nullptr) {
        IconPlacer::LoadItemImage(button->Icon(), *item, nullptr).Done();
    }
}

void EstatePostmanCooldownTimerSpeedUp::OnGlobalSpeedUpButton()
{
    // This checks the balance but takes nothing; the payment is left to whoever listens to the
    // event.
    if (Game::Checks != nullptr && Game::Checks->EnoughMoney2(price, true)) {
        OnSpeedUpAction.Invoke();
    }
}

void EstatePostmanCooldownTimerSpeedUp::OnDestroy() { _timerEnd.Dispose(); }
