#include "User/Story/UserStory.h"

#include "Game.h"
#include "User/Map/UserMaps.h"
#include "User/UserData.h"
#include "User/UserItems.h"

std::string UserStory::GetEventFilePath(const std::string& fileName, int areaId)
{
    return std::string(BASE_EVENT_PATH) + std::to_string(areaId) + "/" + fileName;
}

std::string UserStory::Title() const { return Game::Localize("area_title_" + std::to_string(AreaId)); }

std::string UserStory::Desc() const { return Game::Localize("area_desc_" + std::to_string(AreaId)); }

std::string UserStory::GetEventFilePath(const std::string& fileName) const { return GetEventFilePath(fileName, AreaId); }

::UserMap* UserStory::UserMap() const
{
    return UserData != nullptr && UserData->Maps != nullptr ? (*UserData->Maps)[AreaId] : nullptr;
}

bool UserStory::IsEventStory() const { return Time.StartTime > 0 || UserStoryIsland == nullptr; }

void UserStory::FreeOnComplete()
{
    if (UserData != nullptr && UserData->Items != nullptr) {
        UserData->Items->ClearArea(AreaId);
    }
}
