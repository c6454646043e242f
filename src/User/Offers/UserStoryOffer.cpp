#include "User/Offers/UserStoryOffer.h"

#include "Game.h"
#include "GameLogger.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectStoryOffer.h"
#include "Map/MapObjects/MapObjectStoryOfferSportCamp.h"
#include "Map/MapObjects/MapObjectStoryOfferWorkshop.h"
#include "Static/Entities/Entity.h"
#include "User/Map/UserMapObject.h"
#include "User/Offers/UserGroupsOffers.h"
#include "User/Story/UserStory.h"
#include "User/UserData.h"

#include <algorithm>

void UserStoryOffer::TryToShowWindow(bool queued)
{
    GameLogger::info("[UserStoryOffer] No window yet for the offer " + Type + (queued ? " (queued)" : ""));
}

std::optional<GroupOfferData> UserStoryOffer::Group() const
{
    const UserData* user = Game::User.get();
    return user != nullptr && user->GroupsOffers != nullptr ? user->GroupsOffers->GetStoryOfferGroup(Id, Type)
                                                            : std::nullopt;
}

UserStoryOfferAbstractTask* UserStoryOffer::CurTask() const
{
    const auto open = std::find_if(Tasks.begin(), Tasks.end(), [](const auto& task) { return !task->IsComplete(); });
    if (open != Tasks.end()) {
        return open->get();
    }
    return Tasks.empty() ? nullptr : Tasks.back().get();
}

bool UserStoryOffer::IsAllComplete() const
{
    return std::all_of(Tasks.begin(), Tasks.end(), [](const auto& task) { return task->IsComplete(); });
}

int UserStoryOffer::ProgressCount() const
{
    return static_cast<int>(std::count_if(
        Tasks.begin(), Tasks.end(), [](const auto& task) { return task->IsComplete() || task->IsActive(); }));
}

int UserStoryOffer::CompleteCount() const
{
    return static_cast<int>(
        std::count_if(Tasks.begin(), Tasks.end(), [](const auto& task) { return task->IsComplete(); }));
}

bool UserStoryOffer::AnyTaskActive() const
{
    return std::any_of(Tasks.begin(), Tasks.end(), [](const auto& task) { return task->IsActive(); });
}

bool UserStoryOffer::CurrentTaskIslandNeedActive() const
{
    const UserStoryOfferAbstractTask* task = CurTask();
    const ::UserStory* story = task != nullptr ? task->UserStory() : nullptr;
    return story != nullptr && !story->StoryProgress.IsActiveIsland();
}

bool UserStoryOffer::IsMetaIsland(int islandId) const
{
    return std::any_of(Tasks.begin(), Tasks.end(), [islandId](const auto& task) { return task->IslandId == islandId; });
}

MapObjectStoryOffer& UserStoryOffer::CreateMapObject(MapBase& map, const std::shared_ptr<UserMapObject>& userMapObject)
{
    return CreateMapObject<MapObjectStoryOffer>(map, userMapObject);
}

template <class T>
T& UserStoryOffer::CreateMapObject(MapBase& map, const std::shared_ptr<UserMapObject>& userMapObject)
{
    const Entity& entity = *userMapObject->Entity;
    T& building = map.CreateIsoObject<T>({entity.SizeX(), entity.SizeY()});
    building.AvailableTiles = entity.GetAvailableTiles();
    building.UpdateByUserMapObject(userMapObject, true, false);
    building.SetOffer(std::static_pointer_cast<UserStoryOffer>(shared_from_this()));
    return building;
}

// The kinds of the story offers that have a building of their own.
template MapObjectStoryOfferWorkshop& UserStoryOffer::CreateMapObject<MapObjectStoryOfferWorkshop>(
    MapBase&, const std::shared_ptr<UserMapObject>&);
template MapObjectStoryOfferSportCamp& UserStoryOffer::CreateMapObject<MapObjectStoryOfferSportCamp>(
    MapBase&, const std::shared_ptr<UserMapObject>&);
