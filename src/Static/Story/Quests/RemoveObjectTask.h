#pragma once
// The quest task that asks the player to clear its map object. Its queue and
// its quest's order come with the story's task queue; until then it never
// waits and stands behind no quest.

#include "Map/Components/IRemoveObjectTask.h"
#include "Static/Story/Quests/AbstractAction.h"

class RemoveObjectTask : public AbstractAction, public IRemoveObjectTask {
public:
    bool InQueue() const override { return false; }
    std::shared_ptr<IAvailableQuest> GetPrevAvailableQuest() const override { return nullptr; }
};
