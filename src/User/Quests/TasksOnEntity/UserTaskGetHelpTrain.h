#pragma once
// Task kind 21: help asked for the train; its help points at the railway station.

#include "User/Quests/UserTaskOnEntity.h"

class UserTaskGetHelpTrain : public UserTaskOnEntity {
public:
    MapObject* GetTarget() const override { return FirstObjectOfCode("RailwayStation"); }
};
