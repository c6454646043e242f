#include "User/Story/UserStory.h"

#include "Game.h"

std::string UserStory::GetEventFilePath(const std::string& fileName, int areaId)
{
    return std::string(BASE_EVENT_PATH) + std::to_string(areaId) + "/" + fileName;
}

std::string UserStory::Title() const { return Game::Localize("area_title_" + std::to_string(AreaId)); }

std::string UserStory::Desc() const { return Game::Localize("area_desc_" + std::to_string(AreaId)); }

std::string UserStory::GetEventFilePath(const std::string& fileName) const { return GetEventFilePath(fileName, AreaId); }
