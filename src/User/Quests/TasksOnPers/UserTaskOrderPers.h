#pragma once
// Task kind 12: a character's order filled; its help points at the order character.

#include "User/Quests/UserTaskOnPers.h"

class MapObjectPersOrder;

class UserTaskOrderPers : public UserTaskOnPers {
public:
    bool CanGetHelp() const override { return FindPersOrder() != nullptr; }
    void GetHelp() override;
    // The order character on the current map; none without one.
    static MapObjectPersOrder* FindPersOrder();
};
