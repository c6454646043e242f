#pragma once
// The fifth flower event ("fw5"): the flower offer as it stands.

#include "User/Offers/Flowers/UserOfferFlowers.h"

class UserOfferFlowers5 : public UserOfferFlowers {
public:
    explicit UserOfferFlowers5(int id) : UserOfferFlowers(id) {}

    std::string ClassName() const override { return "UserOfferFlowers5"; }
};
