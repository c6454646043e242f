#pragma once
// Task kind 2: a production slot bought; its help points at the building of
// the entity whose next slot is cheapest.

#include "User/Quests/UserTaskOnEntity.h"

class UserTaskBuySlot : public UserTaskOnEntity {
public:
    MapObject* GetTarget() const override;
};
