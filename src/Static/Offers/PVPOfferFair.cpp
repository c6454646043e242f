#include "Static/Offers/PVPOfferFair.h"

void PVPOfferFair::init()
{
    CapacityBuyPrice = Money2Count(BuyMoney2);
    SpeedUpItemCount = Money2Count(ForceMoney2);
}
