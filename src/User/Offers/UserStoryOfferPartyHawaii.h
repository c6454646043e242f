#pragma once
// The Hawaii party, the party kind with a forest and a submarine game. Least
// form: the party's tutorials set when each game opens.

#include "User/Offers/UserStoryOfferParty.h"

class UserStoryOfferPartyHawaii : public UserStoryOfferParty {
public:
    using UserStoryOfferParty::UserStoryOfferParty;

    // The party forest start tutorial has been started.
    bool IsForestAvailable = false;
    // The party submarine launch tutorial is done.
    bool IsSubmarineAvailable = false;
    // What the forest can give now and the submarine's fuel, set by the party subsystem.
    bool CanGetFreePack = false, CanGetForFlower = false, CanGetChest = false;
    bool HasSubmarineState = false, CanGetFreeFuel = false, CanGetFuelForMoney = false;
};
