#pragma once
// Task kind 22: trees and flowers helped; its help points at the first fruit
// tree that can be repaired, else at the first honey flower without honey.

#include "User/Quests/UserTaskOnEntity.h"

class UserTaskGetHelpTree : public UserTaskOnEntity {
public:
    MapObject* GetTarget() const override;
};
