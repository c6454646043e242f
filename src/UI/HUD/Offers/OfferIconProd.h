#pragma once
// The icon of a production offer: its alarm badge shows while the production
// can be collected.

#include "UI/HUD/Offers/OfferIconRewardAlarm.h"

class UserOfferProd;

extern template class OfferIconRewardAlarm<UserOfferProd>;

class OfferIconProd : public OfferIconRewardAlarm<UserOfferProd> {};
