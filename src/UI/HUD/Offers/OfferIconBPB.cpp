/*
 * Instantiates the reward-alarm template here, where the offer class is complete; the header only
 * declares it extern.
 */
#include "UI/HUD/Offers/OfferIconBPB.h"

#include "User/Offers/UserOfferBankPackBonus.h"

template class OfferIconRewardAlarm<UserOfferBankPackBonus>;
