#pragma once
// The second flower event ("fw2"): the flower offer as it stands.

#include "User/Offers/Flowers/UserOfferFlowers.h"

class UserOfferFlowers2 : public UserOfferFlowers {
public:
    explicit UserOfferFlowers2(int id) : UserOfferFlowers(id) {}

    std::string ClassName() const override { return "UserOfferFlowers2"; }
};
