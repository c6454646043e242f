#pragma once
// A guest of the party: who it is, whether it is the party's main guest and
// the task it asks for now.

#include "User/Offers/Party/GuestTask.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class UserStoryOfferParty;

class PartyGuest {
public:
    int Id = 0;
    // The party the guest came to; it outlives its guests.
    const UserStoryOfferParty* Party = nullptr;
    bool IsMainGuest = false;
    // The entity the guest's figure is made of.
    std::string ModelId;
    // The guest's idle script; negative for none.
    int ScriptId = -1;
    // What the guest wears, slot by slot, in the party's order.
    std::vector<std::pair<std::string, std::string>> Clothes;
    bool IsAllCompleted = false;
    // None while the guest asks for nothing.
    std::shared_ptr<GuestTask> ActiveTask;
};
