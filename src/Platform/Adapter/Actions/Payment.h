#pragma once
// A one-time purchase of a bank position for the network's own currency.

#include "Platform/Adapter/Actions/SocialPurchase.h"

class Payment : public SocialPurchase {
public:
    using SocialPurchase::SocialPurchase;
};
