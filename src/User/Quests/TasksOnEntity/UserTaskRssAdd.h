#pragma once
// Task kind 11: goods put up on the roadside market; its help points at the roadside market.

#include "User/Quests/UserTaskOnEntity.h"

class UserTaskRssAdd : public UserTaskOnEntity {
public:
    MapObject* GetTarget() const override { return FirstObjectOfCode("RaodSideShop"); }
};
