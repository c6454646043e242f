/*
 * Makes the board run on the party controller, which the caller then owns.
 */
#include "UI/Screens/Party/Forest/PartyForestGame.h"

#include "UI/Screens/Party/Forest/PartyForestGameController.h"

std::unique_ptr<ForestGameController> PartyForestGame::CreateController()
{
    return std::make_unique<PartyForestGameController>(this);
}
