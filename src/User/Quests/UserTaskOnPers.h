#pragma once
// The farm tasks done with a character on the map; their kinds find it.

#include "User/Quests/UserTaskBase.h"

class UserTaskOnPers : public UserTaskBase {};
