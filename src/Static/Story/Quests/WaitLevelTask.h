#pragma once
// A location task that waits for an estate bubble (ObjectId) to reach a level.

#include "Static/Items/ItemCount.h"
#include "Static/Story/Quests/AbstractAction.h"

#include <vector>

class WaitLevelTask : public AbstractAction {
public:
    // The first level of the range the task waits for.
    int FromLevel = 0;
    // What the level costs while the task waits; empty for the level's own price.
    std::vector<ItemCount> Items;
};
