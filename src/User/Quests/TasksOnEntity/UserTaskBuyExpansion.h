#pragma once
// Task kind 24: land bought; its help points at the first object of the entity it names.

#include "User/Quests/UserTaskOnEntity.h"

class UserTaskBuyExpansion : public UserTaskOnEntity {};
