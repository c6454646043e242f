#pragma once
// One catalogue quest of a location: its tasks in order and the reward the
// server may set for it.

#include "Static/Items/SubjectCount.h"
#include "Static/Story/Quests/AbstractAction.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class LocationQuest {
public:
    // The actions of the post actions, each followed by those nested in it.
    std::vector<AbstractAction*> GetAllPostActions() const;

    int Id = 0;
    std::string Name;
    std::vector<std::shared_ptr<AbstractAction>> Tasks;
    // Run once the quest is completed.
    std::vector<std::shared_ptr<AbstractAction>> PostActions;
    // Set by the server's "rwrds"; none while it set nothing.
    std::optional<std::vector<SubjectCount>> DynamicReward;
};
