/*
 * Opens the item packs window: the shorter Of looks up the game's windows controller, and the
 * longer one creates the window there and passes the offer and vendor animations to Init.
 */
#include "UI/Screens/Offers/BankPositions/OfferOfFewBankItemsNewWindow.h"

#include "Game.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/UserOfferOfFewBankItems.h"

#include <utility>

OfferOfFewBankItemsNewWindow* OfferOfFewBankItemsNewWindow::Of(
    std::shared_ptr<UserOfferOfFewBankItems> offer, const std::optional<ServerLogsParams::Map>& addLogParams)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, std::move(offer), addLogParams) : nullptr;
}

OfferOfFewBankItemsNewWindow* OfferOfFewBankItemsNewWindow::Of(WindowsController& windows,
    std::shared_ptr<UserOfferOfFewBankItems> offer, const std::optional<ServerLogsParams::Map>& addLogParams)
{
    return windows.ScreenChange<OfferOfFewBankItemsNewWindow>(
        false,
        [&offer](OfferOfFewBankItemsNewWindow& window) {
            // The offer is moved out of a parameter captured by reference, so the setup must run
            // during the ScreenChange call and not a second time.
            window.Init(std::move(offer), VENDOR_ANIM, VENDOR_TABLE_ANIM, true);
        },
        true, addLogParams);
}
