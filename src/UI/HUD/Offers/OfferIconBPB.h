#pragma once
// The icon of a bank-pack bonus offer: its alarm badge shows once the pack
// is bought.

#include "UI/HUD/Offers/OfferIconRewardAlarm.h"

class UserOfferBankPackBonus;

extern template class OfferIconRewardAlarm<UserOfferBankPackBonus>;

class OfferIconBPB : public OfferIconRewardAlarm<UserOfferBankPackBonus> {};
