#pragma once
// Task kind 17: trains sent; its help points at the railway station.

#include "User/Quests/UserTaskOnEntity.h"

class UserTaskSendTrain : public UserTaskOnEntity {
public:
    MapObject* GetTarget() const override { return FirstObjectOfCode("RailwayStation"); }
};
