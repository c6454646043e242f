#pragma once
// The timed positions of submarine fuel ("submarine_fuel"), with no positions
// until the timed positions get their own model.

#include "User/Offers/UserOfferBuyTimePositions.h"

class UserOfferSubmarineFuel : public UserOfferBuyTimePositions {
public:
    explicit UserOfferSubmarineFuel(int id) : UserOfferBuyTimePositions(id) {}

    std::string ClassName() const override { return "UserOfferSubmarineFuel"; }
};
