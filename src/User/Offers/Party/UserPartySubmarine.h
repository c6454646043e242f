#pragma once
// The party submarine's state. Least form: it takes the party record's
// "submarine" section as it comes and holds what the HUD's submarine marker
// reads; the submarine's catalogue, maps and fuel come with the submarine itself.

#include "User/Offers/Party/PartyMiniGameSection.h"

class UserPartySubmarine : public PartyMiniGameSection {
public:
    using PartyMiniGameSection::PartyMiniGameSection;

    // The submarine has a state, and what its fuel offers give now.
    bool HasSubmarineState = false, CanGetFreeFuel = false, CanGetFuelForMoney = false;
};
