#pragma once
// The first timed positions of coins ("sm1"), with no positions until the timed
// positions get their own model.

#include "User/Offers/UserOfferBuyTimePositions.h"

class UserOfferSuperMoney1 : public UserOfferBuyTimePositions {
public:
    explicit UserOfferSuperMoney1(int id) : UserOfferBuyTimePositions(id) {}

    std::string ClassName() const override { return "UserOfferSuperMoney1"; }
};
