#pragma once
// Task kind 18: a building finished; its help points at the first object of the entity it names.

#include "User/Quests/UserTaskOnEntity.h"

class UserTaskBuildEntityEnd : public UserTaskOnEntity {};
