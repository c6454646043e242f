#pragma once
// The fish slots: one building whose slots are bought for a set of items at
// once, all of which the player must hold.

#include "User/Map/Production/UserMapObjectProduction.h"

#include "engine/core/Event.h"

#include <vector>

class UserMapObjectFishSlot : public UserMapObjectProduction {
public:
    using UserMapObjectProduction::UserMapObjectProduction;

    // Every price item of the next slot; empty when the level sells none.
    std::vector<ItemCount> GetNextSlotPrice() const;
    bool BuySlot();

    engine::Event<UserMapObjectFishSlot&> FishSlotBought;
};
