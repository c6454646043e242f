#pragma once
// A bank position with a payment period, bought as a subscription in the network's own currency.

#include "Platform/Adapter/Actions/SocialPurchase.h"

class Subscription : public SocialPurchase {
public:
    using SocialPurchase::SocialPurchase;
};
