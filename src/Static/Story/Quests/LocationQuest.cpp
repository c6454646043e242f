#include "Static/Story/Quests/LocationQuest.h"

std::vector<AbstractAction*> LocationQuest::GetAllPostActions() const
{
    std::vector<AbstractAction*> all;
    for (const auto& action : PostActions) {
        if (action != nullptr) {
            const std::vector<AbstractAction*> nested = action->GetAllActions();
            all.insert(all.end(), nested.begin(), nested.end());
        }
    }
    return all;
}
