#pragma once
// Task kind 19: a community joined; its help points at the community house.

#include "User/Quests/UserTaskOnEntity.h"

class UserTaskEnterCommunity : public UserTaskOnEntity {
public:
    MapObject* GetTarget() const override { return FirstObjectOfCode("Community"); }
};
