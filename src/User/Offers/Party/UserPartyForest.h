#pragma once
// The party forest's state. Least form: it takes the party record's "forest"
// section as it comes and holds what the HUD's forest marker reads; the forest's
// records, field and commands come with the forest itself.

#include "User/Offers/Party/PartyMiniGameSection.h"

class UserPartyForest : public PartyMiniGameSection {
public:
    using PartyMiniGameSection::PartyMiniGameSection;

    // What the forest can give now.
    bool CanGetFreePack = false, CanGetForFlower = false, CanGetChest = false;
};
