/*
 * Gives the submarine fuel offer its type, class name and bank prefix, and leaves the rest, except
 * the updated event, to UserOfferBuyTimePositions.
 */
#pragma once
// The timed positions of submarine fuel ("submarine_fuel").

#include "User/Offers/UserOfferBuyTimePositions.h"

class UserOfferSubmarineFuel : public UserOfferBuyTimePositions {
public:
    static constexpr std::string_view TYPE = "submarine_fuel";

    using UserOfferBuyTimePositions::UserOfferBuyTimePositions;

    std::string ClassName() const override { return "UserOfferSubmarineFuel"; }
    std::string bankRef() const override { return "submarine_fuel_"; }
    // Carries the offer as UserOfferSubmarineFuel, not as the base type.
    void TriggerUpdatedEvent() override;
};
