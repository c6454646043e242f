/*
 * Shows a free pack and gives it out on a tap. Init stores the pack before ShowGift reads it back,
 * and ShowGift wires the button that leads to OnBtnClick.
 */
#include "UI/Screens/Bank/BigFreeBankPanel.h"

#include "Game.h"
#include "UI/Screens/BankScreen.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/BankPacks/UserBankPackItem.h"
#include "Utils/Utils.h"

void BigFreeBankPanel::Init(BankScreen& window, Pack userBankPackItem, int tileXPosition, int tileGeneralXPosition)
{
    Store(window, std::move(userBankPackItem), tileXPosition, tileGeneralXPosition);
    ShowGift("free_icon_", Utils::Localize("got_prize"));
}

void BigFreeBankPanel::OnBtnClick()
{
    // Held by value, so the rest of the method does not lean on the panel's own member while the
    // pack is taken and the bank closed.
    const Pack pack = UserBankPackItem();
    WindowsController* windows = Game::Windows();
    if (pack == nullptr) {
        return;
    }
    // A missing bank or controller skips only this dispatch; the pack is still taken.
    if (BankScreen* bank = Window.Get(); bank != nullptr && windows != nullptr) {
        windows->DispatchSomeWindowAction(bank);
    }
    PlaySoundPurchase();
    TakePack(*pack, nullptr, YouGotItemsWindow::TYPE_REWARD);
    CloseBank();
}
