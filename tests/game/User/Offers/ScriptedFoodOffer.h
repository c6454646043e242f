#pragma once
// An animal-food offer whose positions, free and advert positions and
// running state the test sets.

#include "Static/Items/Item.h"
#include "User/Offers/UserOfferBuyAnimalFood.h"

namespace test {

class ScriptedFoodOffer : public UserOfferBuyAnimalFood {
public:
    ScriptedFoodOffer() : UserOfferBuyAnimalFood(7) { Type = "animal_food"; }

    bool HasItem(const Item& item) const override { return item.Id == SoldItem; }
    bool HasFree() const override { return Free; }
    bool NeedAd(int& adPoint) const override
    {
        adPoint = AdPoint;
        return AdPoint >= 0;
    }
    bool IsAvailable() const override { return Available; }

    int SoldItem = 30;
    bool Free = false;
    int AdPoint = -1;
    bool Available = true;
};

} // namespace test
