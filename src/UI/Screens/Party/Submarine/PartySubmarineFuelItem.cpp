/*
 * Draws an item, then applies its state, then updates its timer.
 */
#include "UI/Screens/Party/Submarine/PartySubmarineFuelItem.h"

void PartySubmarineFuelItem::Init()
{
    Draw();
    SetState(State());
    OnTimer();
}
