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
    // A position that is given for free. None until the offer's own positions come.
    virtual bool HasFree() const { return false; }
    // A position paid by a watched advert whose advert is available, with its
    // advert point; -1 and false without one.
    virtual bool NeedAd(int& adPoint) const
    {
        adPoint = -1;
        return false;
    }
};
