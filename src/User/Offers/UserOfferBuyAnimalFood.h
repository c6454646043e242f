#pragma once
// The timed offer of animal food ("animal_food"), sold to a player short of
// one item by the missing-resources alert and by the feed of fields, fish
// slots, production buildings and animal houses.

#include "User/Offers/UserOfferBuyTimePositions.h"

class UserOfferBuyAnimalFood : public UserOfferBuyTimePositions {
public:
    static constexpr std::string_view TYPE = "animal_food";

    using UserOfferBuyTimePositions::UserOfferBuyTimePositions;

    std::string ClassName() const override { return "UserOfferBuyAnimalFood"; }
    std::string bankRef() const override { return "animal_food_"; }
    void TriggerUpdatedEvent() override;
    // Variants waiting for an advert that is not ready are passed over; a
    // sold-out one is shown only when nothing later qualifies.
    PositionPtr GetFirstByPriority(const Variants& dataArray) const override;
};
