/*
 * Feeds the shared controller from the party field's cell event and gives it the party mouse
 * controller. One disposable holds the subscription.
 */
#include "UI/Screens/Party/Forest/PartyForestGameController.h"

#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGame.h"
#include "UI/Screens/Party/Forest/PartyForestGameMouseController.h"
#include "User/Offers/Party/PartyForestField.h"
#include "User/Offers/Party/UserPartyForest.h"

// The handler captures this, so it must end with the controller.
PartyForestGameController::~PartyForestGameController() { _partyCellsListener.Dispose(); }

UserPartyForest* PartyForestGameController::PartyForest() const
{
    return ForestGame != nullptr ? dynamic_cast<UserPartyForest*>(ForestGame->CurrentForest) : nullptr;
}

void PartyForestGameController::CreateMouseController()
{
    MouseController = std::make_unique<PartyForestGameMouseController>(this);
}

// The party event carries only the shift flag, so the base handler gets null for its first
// argument.
void PartyForestGameController::OnCellsUpdated(bool wasShift) { ForestGameController::OnCellsUpdated(nullptr, wasShift); }

void PartyForestGameController::AddOnCellsUpdatedListener()
{
    // Disposed first, so a repeated call leaves one subscription, and a board without a party
    // field none.
    _partyCellsListener.Dispose();
    UserPartyForest* forest = PartyForest();
    if (forest == nullptr || forest->PartyField() == nullptr) {
        return;
    }
    _partyCellsListener = forest->PartyField()->OnCellsUpdated.Subscribe([this](bool wasShift) { OnCellsUpdated(wasShift); });
}

void PartyForestGameController::RemoveOnCellsUpdatedListener() { _partyCellsListener.Dispose(); }
