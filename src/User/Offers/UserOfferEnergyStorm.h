#pragma once
// The energy-storm offer: while it runs, clearing objects costs the story
// energy multiplied by the storm's multiplier.

#include "User/Offers/UserOffer.h"

class UserOfferEnergyStorm : public UserOffer {
public:
    explicit UserOfferEnergyStorm(int id = 0) : UserOffer(id) {}

    std::string ClassName() const override { return "UserOfferEnergyStorm"; }
    // The storm is running; never until its record is read.
    bool NeedShowIcon() const override { return false; }
    // ceil(Multiplier × energy), in 32-bit floats.
    int GetEnergyOutput(int energy) const;

    float Multiplier = 1.0f;
};
