#pragma once
// The party's beauty salon. Least form: it takes the party record's
// "beauty_saloon" section as it comes; the salon's board, window and dialogs
// come with the salon itself.

#include "User/Offers/Party/PartyMiniGameSection.h"

class BeautySaloon : public PartyMiniGameSection {
public:
    using PartyMiniGameSection::PartyMiniGameSection;
};
