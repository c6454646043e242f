#pragma once
// Task kind 5: car orders sent; its help points at the car-orders board.

#include "User/Quests/UserTaskOnEntity.h"

class UserTaskCarOrder : public UserTaskOnEntity {
public:
    MapObject* GetTarget() const override { return FirstObjectOfCode("CarOrders"); }
};
