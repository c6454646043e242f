#pragma once
// Task kind 10: an object upgraded; its help points at the first object of the entity it names.

#include "User/Quests/UserTaskOnEntity.h"

class UserTaskUpgradeObject : public UserTaskOnEntity {};
