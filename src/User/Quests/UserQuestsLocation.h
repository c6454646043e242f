#pragma once
// The player's side of a location map's quests: one UserQuestLocation per
// catalogue quest, in the catalogue's order. The story scripting subsystem
// runs them and raises the completion events; the map's quest component
// listens to those.

#include "User/Quests/UserQuestLocation.h"
#include "User/Quests/UserQuestsAbstract.h"

#include "engine/core/Event.h"

#include <memory>
#include <vector>

class LocationQuests;
class UserMap;

class UserQuestsLocation : public UserQuestsAbstract {
public:
    UserQuestsLocation(std::shared_ptr<LocationQuests> questsStatic, const UserMap* userMap);

    // None for a quest the location lacks.
    UserQuestLocation* operator[](int questId) const;

    // The quests not ended yet, in the catalogue's order.
    std::vector<UserQuestAbstract*> QuestsToShow() const;
    // Starts the next quest that may run. Running quests is the story
    // scripts' work: without them no quest starts.
    void TryRunNext() {}

    bool HasQuestsToShow() const override;
    bool HasQuestsDone() const override;

    std::shared_ptr<LocationQuests> QuestsStatic;
    std::vector<std::unique_ptr<UserQuestLocation>> AllQuests;
    engine::Event<UserQuestLocation&> OnQuestComplete;
    engine::Event<UserTaskLocation&> OnTaskComplete;
};
