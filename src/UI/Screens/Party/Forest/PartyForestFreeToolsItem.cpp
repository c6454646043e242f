/*
 * Hands out a free pack once its wait is over. OnTimer derives the state from the time left and
 * passes it to SetState, which redraws on a change; a tap then takes the pack directly, or through
 * the advert window when a reward is available at the pack's point. Both ways end in Take, which
 * asks the forest for the pack, turns off the button and informer, and runs OnTimer to bring the
 * state up to date.
 */
#include "UI/Screens/Party/Forest/PartyForestFreeToolsItem.h"

#include "Core/Ads/AdOptions.h"
#include "Game.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/HUD/HUD.h"
#include "UI/Screens/Party/Forest/PartyForestWindow.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/Party/PartyForestPack.h"
#include "User/Offers/Party/UserPartyForest.h"
#include "Utils/TextFormatting.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

std::string FreePackTimeLeft(std::int64_t seconds)
{
    // Seconds only under an hour.
    return TextFormatting::GetCharNumericTime(seconds, seconds < 3600, 2, false, false);
}

} // namespace

int PartyForestFreeToolsItem::State() const
{
    return _pack != nullptr && _pack->TimeLeft() > 0 ? STATE_WAIT : STATE_READY;
}

void PartyForestFreeToolsItem::Draw()
{
    PartyForestToolsItem::Draw();
    if (button == nullptr) {
        return;
    }
    if (engine::Image* icon = button->Icon()) {
        icon->GetGameObject().SetActive(false);
    }
    button->SetText(Game::Localize("take_it"));
    // Draw may run again, and a handler left from the last time would answer one tap twice.
    _clicks.Clear();
    _clicks.Add(button->onClick().Subscribe([this](engine::Unit) { OnBuyClick(); }));
}

void PartyForestFreeToolsItem::OnTimer()
{
    if (_pack == nullptr) {
        return;
    }
    const std::int64_t left = _pack->TimeLeft();
    // The wait is set again while time is left, so the ready state after it is a change.
    SetState(left < 1 ? STATE_READY : STATE_WAIT);
    if (button == nullptr) {
        return;
    }
    if (left >= 1) {
        button->SetText(FreePackTimeLeft(left));
    } else {
        // In the ready state each tick follows the request: the button is off while one is on its
        // way and on again after it.
        button->SetButtonEnabled(!_pack->QuerySent);
    }
}

void PartyForestFreeToolsItem::SetState(int state)
{
    // Ticks without a change end here. A missing button also leaves _curState as it was, so the
    // switch is tried again later.
    if (state == _curState || button == nullptr) {
        return;
    }
    _curState = state;
    const bool ready = state == STATE_READY;
    if (engine::Image* icon = button->Icon()) {
        icon->GetGameObject().SetActive(!ready);
    }
    button->SetButtonEnabled(ready && _pack != nullptr && !_pack->QuerySent);
    if (ready) {
        button->SetText(Game::Localize("take_it"));
    }
    if (buttonText != nullptr) {
        buttonText->SetColor(ready ? readyMaterial : waitMaterial);
    }
    if (informer != nullptr) {
        informer->SetActive(ready);
    }
}

void PartyForestFreeToolsItem::OnBuyClick()
{
    // A request already on its way blocks a second tap from taking the pack twice.
    if (_curState == STATE_WAIT || _pack == nullptr || _pack->QuerySent) {
        return;
    }
    if (WindowsController* windows = Game::Windows()) {
        windows->DispatchSomeWindowAction(_window);
    }
    AdvertisingController* adverts = Game::AdvertisingController();
    const int point = _pack->AdpId;
    // No advert service, a point of 0 or no reward available each lead to the plain take, with
    // needDrop true; the advert path passes false.
    if (adverts == nullptr || point == 0 || !adverts->IsRewardAvailable(point)) {
        Take(nullptr, true);
        return;
    }
    const std::vector<ItemCount> contents = _pack->OutItems.value_or(std::vector<ItemCount>{});
    // The advert may end after this item is destroyed, so the callback goes through a handle.
    const engine::Handle<PartyForestFreeToolsItem> self(this);
    YouGotItemsWindow::OfAdvertReward(contents, point, [self](const AdOptions* advert) {
        if (PartyForestFreeToolsItem* item = self.Get()) {
            item->Take(advert, false);
        }
    });
}

void PartyForestFreeToolsItem::Take(const AdOptions* advert, bool needDrop)
{
    UserPartyForest* forest = _window != nullptr ? _window->Forest() : nullptr;
    if (forest == nullptr || _pack == nullptr) {
        return;
    }
    forest->GetPack(*_pack, advert, needDrop, ToolsPosition());
    if (button != nullptr) {
        button->SetButtonEnabled(false);
    }
    if (informer != nullptr) {
        informer->SetActive(false);
    }
    OnTimer();
    if (Game::HUD) {
        Game::HUD->UpdateButtonsVisibility();
    }
}
