/*
 * Opens the coin box's window and its help; Init and the sale come unchanged from the crystal
 * window, whose Opened helper fills the new window or passes a null through.
 */
#include "UI/Screens/Offers/Moneybox/OfferMoneyboxCoinWindow.h"

#include "Game.h"
#include "UI/Screens/DialogueWindow.h"
#include "UI/Screens/Offers/Moneybox/MoneyboxCoinHelpWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include <utility>

OfferMoneyboxCoinWindow* OfferMoneyboxCoinWindow::Of(
    std::shared_ptr<UserOfferMoneyBox> box, const std::optional<ServerLogsParams::Map>& logParams)
{
    WindowsController* windows = Game::Windows();
    return Opened(windows != nullptr ? windows->ScreenChange<OfferMoneyboxCoinWindow>(false, nullptr, true, logParams) : nullptr,
        std::move(box));
}

void OfferMoneyboxCoinWindow::OnHelpClick()
{
    // The six amounts keep this order and fill the help's count texts in turn, while the three
    // titles are matched to the pages separately.
    MoneyboxCoinHelpWindow::Of(DialogueWindow::GetIconName("girl_big"),
        HelpCounts({TriggerType::CowCorral, TriggerType::ChickenCorral, TriggerType::GoatCorral, TriggerType::PigCorral,
            TriggerType::SheepCorral, TriggerType::DuckCorral}),
        HelpTitles(3));
}
