#include "User/Offers/UserStoryOfferAbstractTask.h"

#include "Game.h"
#include "User/Story/UserStories.h"
#include "User/UserData.h"

::UserStory* UserStoryOfferAbstractTask::UserStory() const
{
    if (Game::User == nullptr || Game::User->UserStories == nullptr) {
        return nullptr;
    }
    return &Game::User->UserStories->GetLocationById(IslandId);
}
