#pragma once
// The fourth flower event ("fw4"): the flower offer as it stands.

#include "User/Offers/Flowers/UserOfferFlowers.h"

class UserOfferFlowers4 : public UserOfferFlowers {
public:
    explicit UserOfferFlowers4(int id) : UserOfferFlowers(id) {}

    std::string ClassName() const override { return "UserOfferFlowers4"; }
};
