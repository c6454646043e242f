#pragma once
// Task kind 16: an airship contest order; its help points at the airship,
// from the player level that opens it.

#include "User/Quests/UserTaskOnHud.h"

#include <memory>

class UserPVPOffer;

class UserTaskPvpOrder : public UserTaskOnHud {
public:
    bool CanGetHelp() const override;
    void GetHelp() override;
    // The player's current contest; none outside one.
    static std::shared_ptr<UserPVPOffer> GetPvpOffer();
};
