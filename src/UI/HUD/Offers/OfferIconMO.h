#pragma once
// The icon of a month offer: its alarm badge shows while a reward of the
// bought month is due.

#include "UI/HUD/Offers/OfferIconRewardAlarm.h"

class UserOfferMonthOffer;

extern template class OfferIconRewardAlarm<UserOfferMonthOffer>;

class OfferIconMO : public OfferIconRewardAlarm<UserOfferMonthOffer> {};
