/*
 * Instantiates the reward-alarm template here, where the month offer class is complete.
 */
#include "UI/HUD/Offers/OfferIconMO.h"

#include "User/Offers/UserOfferMonthOffer.h"

template class OfferIconRewardAlarm<UserOfferMonthOffer>;
