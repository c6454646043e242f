#pragma once
// The second timed positions of coins ("sm2"), with no positions until the
// timed positions get their own model.

#include "User/Offers/UserOfferBuyTimePositions.h"

class UserOfferSuperMoney2 : public UserOfferBuyTimePositions {
public:
    explicit UserOfferSuperMoney2(int id) : UserOfferBuyTimePositions(id) {}

    std::string ClassName() const override { return "UserOfferSuperMoney2"; }
};
