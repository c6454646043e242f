#pragma once
// Task kind 14: the delivery car used; its help points at the map's delivery car.

#include "User/Quests/UserTaskOnEntity.h"

class UserTaskUseSearchCar : public UserTaskOnEntity {
public:
    MapObject* GetTarget() const override;
};
