#pragma once
// Task kind 7: goods bought at the mailbox; its help points at the mailbox.

#include "User/Quests/UserTaskOnEntity.h"

class UserTaskRssBuy : public UserTaskOnEntity {
public:
    MapObject* GetTarget() const override { return FirstObjectOfCode("Mailbox"); }
};
