#pragma once
// The third flower event ("fw3"): the flower offer as it stands.

#include "User/Offers/Flowers/UserOfferFlowers.h"

class UserOfferFlowers3 : public UserOfferFlowers {
public:
    explicit UserOfferFlowers3(int id) : UserOfferFlowers(id) {}

    std::string ClassName() const override { return "UserOfferFlowers3"; }
};
