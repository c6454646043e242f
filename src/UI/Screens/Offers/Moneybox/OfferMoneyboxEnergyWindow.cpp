/*
 * Opens the energy box's window and replaces the paged help with a carousel of one picture and
 * text.
 */
#include "UI/Screens/Offers/Moneybox/OfferMoneyboxEnergyWindow.h"

#include "Game.h"
#include "UI/Screens/CarouselHelpWindow.h"
#include "UI/Screens/DialogueWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Offers/UserOfferMoneyBox.h"

#include <utility>

OfferMoneyboxEnergyWindow* OfferMoneyboxEnergyWindow::Of(
    std::shared_ptr<UserOfferMoneyBox> box, const std::optional<ServerLogsParams::Map>& logParams)
{
    WindowsController* windows = Game::Windows();
    return Opened(windows != nullptr ? windows->ScreenChange<OfferMoneyboxEnergyWindow>(false, nullptr, true, logParams) : nullptr,
        std::move(box));
}

void OfferMoneyboxEnergyWindow::OnHelpClick()
{
    // The help picture's path comes from the box, so there is no help without one.
    if (MoneyBox() == nullptr) {
        return;
    }
    if (CarouselHelpWindow* help = CarouselHelpWindow::Of(
            DialogueWindow::GetIconName("girl_big"), {{MoneyBox()->GetFilePath(HELP_PICTURE), HELP_TEXT}})) {
        // With a single page there is nothing to turn to, so the controls are hidden.
        help->HideControls();
    }
}
