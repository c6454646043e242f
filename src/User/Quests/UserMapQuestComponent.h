#pragma once
// The quests of a story location's or estate's map: the location's quest set
// and, where the location has one, the icon data of its collect-items quest.
// The quest subsystem fills it.

#include "User/Map/Components/UserMapAbstractComponent.h"

#include <memory>

class UserQuestsAbstract;
class UserStoryCollectItemsQuestIcon;

class UserMapQuestComponent : public UserMapAbstractComponent {
public:
    std::shared_ptr<::UserQuestsAbstract> UserQuests;
    std::shared_ptr<UserStoryCollectItemsQuestIcon> CollectItemsQuestIcon;
};
