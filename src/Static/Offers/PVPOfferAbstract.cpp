/*
 * Builds premium-currency prices; without an item catalogue the count is kept with a null item.
 */
#include "Static/Offers/PVPOfferAbstract.h"

#include "Game.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"

ItemCount PVPOfferAbstract::Money2Count(int count)
{
    auto money2 = Game::Static && Game::Static->Items ? Game::Static->Items->Money2() : nullptr;
    return ItemCount(money2, count);
}
