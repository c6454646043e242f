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
};
