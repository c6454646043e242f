#pragma once
// The timed offer of animal food ("animal_food"), sold to a player short of
// one item by the missing-resources alert. The offer factory does not make it
// yet, so no player holds one until its own issue adds its records.

#include "User/Offers/UserOfferBuyTimePositions.h"

class UserOfferBuyAnimalFood : public UserOfferBuyTimePositions {
public:
    static constexpr std::string_view TYPE = "animal_food";

    using UserOfferBuyTimePositions::UserOfferBuyTimePositions;

    std::string ClassName() const override { return "UserOfferBuyAnimalFood"; }
};
