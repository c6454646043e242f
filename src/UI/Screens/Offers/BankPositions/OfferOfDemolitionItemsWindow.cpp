/*
 * Opens the window for a demolition offer and gives it its own row template. The shorter Of finds
 * the game's windows controller and passes the call on. The longer one has that controller create
 * the window and calls Init on it with the offer and the vendor's two animations.
 */
#include "UI/Screens/Offers/BankPositions/OfferOfDemolitionItemsWindow.h"

#include "Game.h"
#include "UI/Screens/Offers/BankPositions/OfferDemolitionWindowBankPos.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/UserOfferDemolitionItems.h"

#include <utility>

OfferOfDemolitionItemsWindow* OfferOfDemolitionItemsWindow::Of(
    std::shared_ptr<UserOfferDemolitionItems> offer, const std::optional<ServerLogsParams::Map>& addLogParams)
{
    WindowsController* windows = Game::Windows();
    // Without a windows controller there is nowhere to open the window, so the result is null, as
    // for a refused opening.
    return windows != nullptr ? Of(*windows, std::move(offer), addLogParams) : nullptr;
}

OfferOfDemolitionItemsWindow* OfferOfDemolitionItemsWindow::Of(WindowsController& windows,
    std::shared_ptr<UserOfferDemolitionItems> offer, const std::optional<ServerLogsParams::Map>& addLogParams)
{
    return windows.ScreenChange<OfferOfDemolitionItemsWindow>(
        false,
        [&offer](OfferOfDemolitionItemsWindow& window) {
            // The capture refers to this function's own parameter and the move empties it, so this
            // setup has to run once and before ScreenChange returns.
            window.Init(std::move(offer), VENDOR_ANIM, VENDOR_TABLE_ANIM, true);
        },
        true, addLogParams);
}

std::optional<engine::Template> OfferOfDemolitionItemsWindow::LoadManyPosPrefab() const
{
    return WindowTemplates::Load("Windows/OfferDemolitionWindowBankPos", OfferDemolitionWindowBankPos::Attach);
}
