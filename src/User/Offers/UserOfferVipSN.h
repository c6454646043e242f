#pragma once
// The VIP offer of the social-network editions.

#include "User/Offers/UserOfferVip.h"

class UserOfferVipSN : public UserOfferVip {
public:
    using UserOfferVip::UserOfferVip;

    std::string ClassName() const override { return "UserOfferVipSN"; }
};
