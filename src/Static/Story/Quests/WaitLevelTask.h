#pragma once
// A location task that waits for an estate bubble (ObjectId) to reach a level.

#include "Static/Story/Quests/AbstractAction.h"

class WaitLevelTask : public AbstractAction {
public:
    // The first level of the range the task waits for.
    int FromLevel = 0;
};
