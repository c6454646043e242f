#pragma once
// The running party event as an offer of the player. The party subsystem
// loads its static data; the map model reads only the item types that the
// party storage holds.

#include "User/Offers/Party/PartyGuest.h"
#include "User/Offers/Party/PartyProgress.h"
#include "User/Offers/UserOffer.h"

#include <memory>
#include <string>
#include <vector>

class UserStoryOfferParty : public UserOffer {
public:
    using UserOffer::UserOffer;

    // The item types of the party storage; none until the party's static data is loaded.
    virtual std::vector<std::string> GetStorageItemTypes() const { return {}; }

    // In the order they came.
    std::vector<std::shared_ptr<PartyGuest>> Guests;
    std::shared_ptr<PartyGuest> MainGuest;
    std::shared_ptr<PartyProgress> Progress = std::make_shared<PartyProgress>();
};
