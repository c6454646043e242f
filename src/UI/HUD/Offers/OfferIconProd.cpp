/*
 * Instantiates the icon template once, where the offer type is included.
 */
#include "UI/HUD/Offers/OfferIconProd.h"

#include "User/Offers/UserOfferProd.h"

template class OfferIconRewardAlarm<UserOfferProd>;
