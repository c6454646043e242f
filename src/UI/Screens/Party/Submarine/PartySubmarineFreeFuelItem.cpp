/*
 * Drives the button that gives the free fuel, by way of an advert when one is ready. State asks
 * the submarine whether the fuel can be had, OnTimer counts the wait down and SetState switches
 * the look. OnTakeClick either takes the fuel at once or opens the advert window, and both routes
 * lead to Take, which asks the submarine for the fuel.
 */
#include "UI/Screens/Party/Submarine/PartySubmarineFreeFuelItem.h"

#include "Core/Ads/AdOptions.h"
#include "Game.h"
#include "Network/Queries/ServerObjects/Party/PartySubmarineStatic.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/HUD/HUD.h"
#include "UI/Screens/Party/PartySubmarineWindow.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/Party/UserPartySubmarine.h"
#include "Utils/TextFormatting.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

void PartySubmarineFreeFuelItem::Init(UserPartySubmarine& submarine)
{
    // Stored before the base Init, because the Draw, SetState and OnTimer calls it makes all read
    // _submarine.
    _submarine = &submarine;
    PartySubmarineFuelItem::Init();
}

int PartySubmarineFreeFuelItem::State() const
{
    return _submarine == nullptr || !_submarine->CanGetFreeFuel() ? STATE_WAIT : STATE_READY;
}

void PartySubmarineFreeFuelItem::Draw()
{
    if (button != nullptr) {
        if (engine::Image* icon = button->Icon()) {
            icon->GetGameObject().SetActive(false);
        }
        button->SetText(Game::Localize("take_it"));
        // Dropping the old subscription first keeps a repeated Draw from making one click act
        // twice.
        _clicks.Clear();
        _clicks.Add(button->onClick().Subscribe([this](const engine::Unit&) { OnTakeClick(); }));
    }
    UpdateCount();
}

void PartySubmarineFreeFuelItem::UpdateCount()
{
    // _lastCount starts at -1, so a count of 0 is still written the first time; after that the
    // label changes only with the count.
    if (_submarine == nullptr || _submarine->FreeFuelCount == _lastCount) {
        return;
    }
    _lastCount = _submarine->FreeFuelCount;
    if (countText != nullptr) {
        countText->SetText("x" + std::to_string(_lastCount));
    }
}

void PartySubmarineFreeFuelItem::OnTimer()
{
    if (_submarine == nullptr) {
        return;
    }
    const std::int64_t left = _submarine->FreeFuelTimeLeft();
    // With 1 left the button still shows the time; at 0 or below the item becomes ready.
    if (left < 1) {
        SetState(STATE_READY);
    } else if (button != nullptr) {
        button->SetText(TextFormatting::GetCharNumericTime(left, false, -1, false, true));
    }
}

void PartySubmarineFreeFuelItem::SetState(int state)
{
    // OnTimer asks for the ready state on each tick once the wait is over, so a repeat must leave
    // the button as Take has set it.
    if (state == _curState) {
        return;
    }
    UpdateCount();
    _curState = state;
    const bool ready = state == STATE_READY;
    if (button != nullptr) {
        if (engine::Image* icon = button->Icon()) {
            icon->GetGameObject().SetActive(!ready);
        }
        button->SetButtonEnabled(ready && _submarine != nullptr && !_submarine->FreeFuelQuerySended);
        if (ready) {
            button->SetText(Game::Localize("take_it"));
        }
    }
    if (buttonText != nullptr) {
        buttonText->SetColor(ready ? readyMaterial : waitMaterial);
    }
    if (informer != nullptr) {
        informer->SetActive(ready);
    }
}

void PartySubmarineFreeFuelItem::OnTakeClick()
{
    if (_curState != STATE_READY || _submarine == nullptr) {
        return;
    }
    if (WindowsController* windows = Game::Windows()) {
        windows->DispatchSomeWindowAction(PartySubmarineWindow::Instance.Get());
    }
    const auto catalogue = _submarine->Static();
    const int point = catalogue != nullptr ? catalogue->FuelAdId : 0;
    AdvertisingController* adverts = Game::AdvertisingController();
    // Without a catalogue, a fuel item, adverts or a ready reward the fuel is taken straight away
    // with needDrop true; the advert route passes false.
    if (catalogue == nullptr || catalogue->FuelItem == nullptr || adverts == nullptr || !adverts->IsRewardAvailable(point)) {
        Take(nullptr, true);
        return;
    }
    // The advert can outlast this item, so the callback holds a handle and does nothing once the
    // item is gone.
    const engine::Handle<PartySubmarineFreeFuelItem> self(this);
    const auto take = [self](const AdOptions* advert) {
        if (PartySubmarineFreeFuelItem* item = self.Get()) {
            item->Take(advert, false);
        }
    };
    YouGotItemsWindow::OfAdvertReward({ItemCount(catalogue->FuelItem->Id, _submarine->FreeFuelCount)}, point, take);
}

void PartySubmarineFreeFuelItem::Take(const AdOptions* advert, bool needDrop)
{
    if (_submarine == nullptr) {
        return;
    }
    _submarine->GetFreeFuel(advert, needDrop);
    if (button != nullptr) {
        button->SetButtonEnabled(!_submarine->FreeFuelQuerySended);
    }
    if (informer != nullptr) {
        informer->SetActive(false);
    }
    if (Game::HUD) {
        Game::HUD->UpdateButtonsVisibility();
    }
}
