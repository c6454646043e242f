/*
 * Shows the submarine's current bank position as a buy button with its count and sale label, and
 * starts the purchase on a tap. Both drawing and buying ask the submarine for the position anew,
 * so neither keeps an outdated one. The button is locked for the length of a purchase.
 */
#include "UI/Screens/Party/Submarine/PartySubmarineRealFuelItem.h"

#include "Game.h"
#include "Static/Bank/UserBank.h"
#include "Static/Bank/UserBankItem.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "User/Offers/Party/UserPartySubmarine.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

void PartySubmarineRealFuelItem::Init(UserPartySubmarine& submarine)
{
    Submarine = &submarine;
    // A repeated Init must not subscribe again, so the listener is made only the first time.
    if (!IsInited) {
        _bankListener = submarine.OnBankPosUpdated.Subscribe([this] { Draw(); });
    }
    if (_bestValue != nullptr) {
        _bestValue->SetText(Game::Localize("sale"));
    }
    PartySubmarineFuelItem::Init();
    IsInited = true;
}

void PartySubmarineRealFuelItem::Draw()
{
    const auto position = Submarine != nullptr ? Submarine->BankItem() : nullptr;
    // Without a position the last drawn state stays, including the plain label set in Init.
    if (position == nullptr) {
        return;
    }
    if (countText != nullptr) {
        countText->SetText("x" + std::to_string(position->Count));
    }
    if (_bestValue != nullptr) {
        // A sale label claims a discount: say how much when the position has one.
        const std::string sale = Game::Localize("sale");
        // A SalePrc of 20 gives "20% " before the localized word; 0 or less gives the word alone.
        _bestValue->SetText(position->SalePrc > 0 ? std::to_string(position->SalePrc) + "% " + sale : sale);
    }
    if (button != nullptr) {
        UserBank::MakeBuyButton(button, position.get(), [this] { OnBuyClick(); });
        if (auto* rect = button->GetGameObject().GetComponent<engine::RectTransform>()) {
            Utils::ForceRebuildLayoutOnNextFrame(*rect);
        }
    }
}

void PartySubmarineRealFuelItem::OnBuyClick()
{
    const auto position = Submarine != nullptr ? Submarine->BankItem() : nullptr;
    if (position == nullptr || button == nullptr || Game::User == nullptr || Game::User->Bank == nullptr) {
        return;
    }
    button->SetLock(true);
    const engine::Handle<ButtonTextIcon> locked(button);
    // Passed for both outcomes of the purchase, so the button unlocks either way. The handle
    // covers a purchase that ends after the button is gone.
    const auto unlock = [locked] {
        if (ButtonTextIcon* shown = locked.Get()) {
            shown->SetLock(false);
        }
    };
    Game::User->Bank->Buy(*position, unlock, unlock);
}

void PartySubmarineRealFuelItem::OnDestroy()
{
    // The listener's lambda captures this item and must not outlive it.
    _bankListener.Dispose();
    PartySubmarineFuelItem::OnDestroy();
}
