#pragma once
// The icon of the no-ads offer: a plain offer icon of a kind of its own.

#include "UI/HUD/Offers/OfferIcon.h"

class OfferIconNoAds : public OfferIcon {};
