/*
 * Ties a tool pack to its bank position, looked up again on each Draw, and keeps the button locked
 * from the click until the bank calls back.
 */
#include "UI/Screens/Party/Forest/PartyForestRealToolsItem.h"

#include "Game.h"
#include "Static/Bank/UserBank.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "User/Offers/Party/PartyForestPack.h"
#include "User/UserData.h"

#include "engine/ui/Text.h"

void PartyForestRealToolsItem::Init(PartyForestWindow* window, std::shared_ptr<PartyForestPack> pack)
{
    // The base Init calls the virtual Draw, so _bankItem and the purchase button are already set
    // up when it returns.
    PartyForestToolsItem::Init(window, std::move(pack));
    if (_bestValue != nullptr) {
        _bestValue->SetText(Game::Localize("sale"));
    }
}

void PartyForestRealToolsItem::Draw()
{
    PartyForestToolsItem::Draw();
    _bankItem = _pack != nullptr ? _pack->BankItem() : nullptr;
    if (_bankItem != nullptr && button != nullptr) {
        UserBank::MakeBuyButton(button, _bankItem.get(), [this] { OnBuyClick(); });
    }
}

void PartyForestRealToolsItem::OnBuyClick()
{
    if (_bankItem == nullptr || button == nullptr || Game::User == nullptr || Game::User->Bank == nullptr) {
        return;
    }
    button->SetLock(true);
    // The bank may answer after the button is gone, so the callbacks hold a handle and check it
    // instead of using this.
    engine::Handle<ButtonTextIcon> locked(button);
    const auto unlock = [locked] {
        if (ButtonTextIcon* shown = locked.Get()) {
            shown->SetLock(false);
        }
    };
    Game::User->Bank->Buy(*_bankItem, unlock, unlock);
}
