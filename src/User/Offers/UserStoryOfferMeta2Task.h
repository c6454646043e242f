#pragma once
// A task of the zoo story offer: it unlocks an animal's aviary in the
// expedition, which the expedition model reports.

#include "User/Offers/UserStoryOfferAbstractTask.h"

class UserStoryOfferMeta2Task : public UserStoryOfferAbstractTask {
public:
    int AnimalTypeId = 0;
    // Set by the expedition model; false until it says otherwise.
    bool AviaryUnlocked = false;

    bool IsAviaryUnlocked() const { return AviaryUnlocked; }
};
