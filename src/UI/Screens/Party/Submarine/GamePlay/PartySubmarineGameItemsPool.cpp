/*
 * Binds the controller first, then stocks the common kinds and fixed numbers of the three party
 * kinds.
 */
#include "UI/Screens/Party/Submarine/GamePlay/PartySubmarineGameItemsPool.h"

void PartySubmarineGameItemsPool::Init(SubmarineGameController& controller)
{
    Bind(controller);
    GenerateCommonKinds();
    GenerateByType("ingredient", INGREDIENT_POOL_COUNT);
    GenerateByType("flow", FLOW_POOL_COUNT);
    GenerateByType("big_bonus", BIG_BONUS_POOL_COUNT);
}
