#pragma once
// Task kind 8: lottery cards scratched; it has no help.

#include "User/Quests/UserTaskOnPers.h"

class UserTaskLottery : public UserTaskOnPers {};
