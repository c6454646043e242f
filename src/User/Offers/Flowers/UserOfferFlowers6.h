#pragma once
// The new-year flower event ("fw_ny"): the flower offer as it stands.

#include "User/Offers/Flowers/UserOfferFlowers.h"

class UserOfferFlowers6 : public UserOfferFlowers {
public:
    explicit UserOfferFlowers6(int id) : UserOfferFlowers(id) {}

    std::string ClassName() const override { return "UserOfferFlowers6"; }
};
