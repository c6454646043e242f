/*
 * Sells a pack for the first item of its cost list and keeps the button in step with what the
 * player holds. Draw caches that price, wires the click by its kind and sets the informer, and the
 * later methods work from the cached price. An inventory update refreshes just the button's
 * enabled state, while a purchase runs the whole Draw again.
 */
#include "UI/Screens/Party/Forest/PartyForestBuyToolsItem.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/Party/PartyForestStatic.h"
#include "Static/Areas/Areas.h"
#include "Static/Bank/UserBank.h"
#include "Static/Items/Item.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Party/Forest/PartyForestWindow.h"
#include "User/GameChecks.h"
#include "User/Offers/Party/PartyForestPack.h"
#include "User/Offers/Party/UserPartyForest.h"
#include "User/UserData.h"
#include "User/UserItems.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include <string>

void PartyForestBuyToolsItem::Draw()
{
    PartyForestToolsItem::Draw();
    // Reset first, so a pack without a cost list leaves no price behind from an earlier draw.
    _price.reset();
    if (_pack != nullptr && _pack->InItems && !_pack->InItems->empty()) {
        _price = _pack->InItems->front();
    }
    if (button == nullptr || !_price) {
        return;
    }
    if (const auto item = _price->GetItem(); item != nullptr && button->Icon() != nullptr) {
        IconPlacer::LoadItemImage(button->Icon(), *item).Done();
    }
    button->SetText(std::to_string(_price->Count));
    // Both kinds of click handler go before one is added: Draw runs again after a purchase, and a
    // leftover handler would make one tap call OnBuyClick twice.
    _clicks.Clear();
    button->RemoveAllClickListeners();
    if (IsPremiumPrice()) {
        button->SetOnDoubleClick([this] { OnBuyClick(); });
    } else {
        _clicks.Add(button->onClick().Subscribe([this](engine::Unit) { OnBuyClick(); }));
    }
    UpdateButtonState();
    if (informer != nullptr) {
        const UserPartyForest* forest = _window != nullptr ? _window->Forest() : nullptr;
        const PartyForestStatic* items = forest != nullptr ? forest->Static() : nullptr;
        const bool flower = items != nullptr && items->Flower != nullptr && _price->ItemId == items->Flower->Id;
        const int held = Game::User != nullptr && Game::User->Items != nullptr
            ? Game::User->Items->GetCount(_price->ItemId, false, Areas::FARM)
            : 0;
        // Lit for a flower price that can be paid in full: at a price of 5, holding 5 shows it and
        // holding 4 hides it.
        informer->SetActive(flower && held >= _price->Count);
    }
}

void PartyForestBuyToolsItem::AddListeners()
{
    PartyForestToolsItem::AddListeners();
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        _itemsListener = Game::User->Items->Updated.Subscribe([this] { UpdateButtonState(); });
    }
}

void PartyForestBuyToolsItem::RemoveListeners()
{
    PartyForestToolsItem::RemoveListeners();
    _itemsListener.Dispose();
}

void PartyForestBuyToolsItem::UpdateButtonState()
{
    if (button == nullptr || !_price) {
        return;
    }
    const bool held = Game::Checks != nullptr && Game::Checks->EnoughItems(&*_price, 1, 0, false);
    // A premium price stays enabled when the player is short, so the tap still reaches OnBuyClick
    // and its check.
    button->SetButtonEnabled(held || IsPremiumPrice());
}

void PartyForestBuyToolsItem::OnBuyClick()
{
    UserPartyForest* forest = _window != nullptr ? _window->Forest() : nullptr;
    if (forest == nullptr || _pack == nullptr || !_pack->InItems || Game::Checks == nullptr) {
        return;
    }
    // The whole cost list is checked here, though the button shows its first entry alone.
    if (Game::Checks->EnoughItems(*_pack->InItems)) {
        forest->GetPack(*_pack, nullptr, true, ToolsPosition());
        Draw();
        return;
    }
    // The check has opened the bank at the premium currency.
    const auto& contents = _pack->OutItems;
    const auto first = contents && !contents->empty() ? contents->front().GetItem() : nullptr;
    if (IsPremiumPrice() && first != nullptr && Game::User != nullptr && Game::User->Bank != nullptr) {
        Game::User->Bank->SetRef("diamonds_buy_" + first->ModelId);
    }
}

bool PartyForestBuyToolsItem::IsPremiumPrice() const
{
    const auto item = _price ? _price->GetItem() : nullptr;
    return item != nullptr && item->IsMoney2();
}
