#pragma once
// The running party event as an offer of the player. The party subsystem
// loads its static data; the map model reads only the item types that the
// party storage holds.

#include "User/Offers/UserOffer.h"

#include <string>
#include <vector>

class UserStoryOfferParty : public UserOffer {
public:
    using UserOffer::UserOffer;

    // The item types of the party storage; none until the party's static data is loaded.
    virtual std::vector<std::string> GetStorageItemTypes() const { return {}; }
};
