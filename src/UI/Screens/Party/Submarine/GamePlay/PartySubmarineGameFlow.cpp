#include "UI/Screens/Party/Submarine/GamePlay/PartySubmarineGameFlow.h"

SubmarineGameItem::ItemPromise PartySubmarineGameFlow::RunAnim(
    SubmarineGameItemsContainer& itemsContainer, const std::vector<SubmarineGameItem*>& /*affectedItems*/)
{
    return LandOnExitBounds(itemsContainer);
}
