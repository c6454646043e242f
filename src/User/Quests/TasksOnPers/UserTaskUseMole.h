#pragma once
// Task kind 15: the mole used; it has no help.

#include "User/Quests/UserTaskOnPers.h"

class UserTaskUseMole : public UserTaskOnPers {};
