/*
 * Checks a contract before the base view gets it, and diverts the start to the telegram window
 * when input items are what is missing.
 */
#include "UI/Production/ProductionViewHelicopter.h"

#include "Game.h"
#include "GameLogger.h"
#include "Static/Contracts/Contract.h"
#include "Static/Items/ItemCount.h"
#include "UI/Screens/Estate/EstatePostmanNeedTelegramWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/Map/Production/UserMapObjectProduction.h"

#include <algorithm>
#include <string>

void ProductionViewHelicopter::TryRunContract(std::shared_ptr<::Contract> contract)
{
    if (contract != nullptr && NeedsTelegrams(*contract)) {
        // Reading the first item is valid here: NeedsTelegrams is false for an empty InItems list,
        // since any_of finds nothing in it.
        OpenNeedTelegramWindow(contract->InItems.front().Count);
        CloseView();
        return;
    }
    ProductionView::TryRunContract(std::move(contract));
}

// Slots and workers are checked too, so a contract blocked by either one goes on to the base
// view's handling.
bool ProductionViewHelicopter::NeedsTelegrams(const ::Contract& contract) const
{
    const UserMapObjectProduction* model = Model();
    return model != nullptr && model->GetFreeSlotsCount() > 0 && contract.HintNoItems.empty()
           && !model->CanRunContract(contract, nullptr) && model->CanRunContractByWorkers()
           && std::any_of(contract.InItems.begin(), contract.InItems.end(),
               [](const ItemCount& need) { return !need.EnoughInUser(); });
}

void ProductionViewHelicopter::OpenNeedTelegramWindow(int needTelegrams)
{
    GameLogger::info("[ProductionViewHelicopter] " + std::to_string(needTelegrams) + " telegrams needed");
    EstatePostmanNeedTelegramWindow::Of(needTelegrams);
}
