#include "User/Offers/UserStoryOfferTortoise.h"

#include "Map/MapObjects/MapObjectStoryOfferSportCamp.h"
#include "UI/HUD/Offers/StoryOfferIconMeta4.h"
#include "User/Offers/OfferIconTemplate.h"

#include <algorithm>

int UserStoryOfferTortoise::GetTaskIndexProgress() const
{
    const UserStoryOfferAbstractTask* current = CurTask();
    if (current == nullptr) {
        return 0;
    }
    return static_cast<int>(
        std::count_if(Tasks.begin(), Tasks.end(), [current](const auto& task) { return task->Id < current->Id; }));
}

engine::Promise<OfferIcon*> UserStoryOfferTortoise::GetIcon()
{
    return OfferIconTemplate::Create<StoryOfferIconMeta4>(std::string(ICON_TEMPLATE), shared_from_this());
}

MapObjectStoryOffer& UserStoryOfferTortoise::CreateMapObject(MapBase& map, const std::shared_ptr<UserMapObject>& userMapObject)
{
    return CreateMapObject<MapObjectStoryOfferSportCamp>(map, userMapObject);
}
