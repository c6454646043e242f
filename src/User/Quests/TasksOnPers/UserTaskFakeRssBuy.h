#pragma once
// Task kind 6: goods bought from the tutorial character; its help points at her.

#include "User/Quests/UserTaskOnPers.h"

class MapObjectTutorPers;

class UserTaskFakeRssBuy : public UserTaskOnPers {
public:
    bool CanGetHelp() const override { return FindAlice() != nullptr; }
    void GetHelp() override;
    // The tutorial character on the current map; none without one.
    static MapObjectTutorPers* FindAlice();
};
