/*
 * Sets up a map with the story components and decides which of its objects leave after a server
 * change. The constructor attaches the components, objects are made by UserMapStoryFactory, and
 * the removal pass reads the flags that UserMapStoryObject keeps. The preloaders gather asset
 * paths from the map and leave the loading to MapAssetsPreload.
 */
#include "User/Map/UserMapStory.h"

#include "User/Map/Components/StaticComponents/UserMapLocationStatic.h"
#include "User/Map/Components/UserMapBeagleComponent.h"
#include "User/Map/LocationMapComponents.h"
#include "User/Map/MapAssetsPreload.h"
#include "User/Map/UserMapStoryFactory.h"
#include "User/Map/UserMapStoryObject.h"

UserMapStory::UserMapStory(std::string ownerUid, std::shared_ptr<const ::Area> area)
    : UserMap(std::move(ownerUid), std::move(area))
{
    // Runs in the constructor body because the components attach to *this, whose base map must be
    // built first.
    CreateComponents();
}

void UserMapStory::CreateComponents()
{
    AddLocationMapComponents(*this);
    AddMapComponent<UserMapBeagleComponent>();
}

std::unique_ptr<UserMapObjectFactory> UserMapStory::CreateUserMapObjectFactory()
{
    return std::make_unique<UserMapStoryFactory>(*this);
}

void UserMapStory::TryRemoveAllServerChangedObjects(const ChangedObjects& changedUserMapObjects)
{
    for (const ObjectPtr& object : changedUserMapObjects) {
        const auto* story = dynamic_cast<const UserMapStoryObject*>(object.get());
        if (story == nullptr || !story->IsRemoved || story->NotRemoveAfter()) {
            continue;
        }
        // Only the very object: a later row may have put another one under the id.
        if (GetMapObjectById(story->Id) == object) {
            SetMapObject(story->Id, nullptr);
        }
    }
}

engine::Promise<void> UserMapStory::PreloadAllSounds(Progress onProgress)
{
    return MapAssetsPreload::QuestSounds(*this, std::move(onProgress));
}

// The two loads start together, and the joint promise resolves once both have.
engine::Promise<void> UserMapStory::PreloadAllEntities(Progress)
{
    // The cloud tiles are drawn from their sprites.
    return engine::Promise<void>::All({MapAssetsPreload::Templates(GetEntityAssetPaths(), nullptr),
        MapAssetsPreload::Sprites(GetCloudsAssetsPaths(), nullptr)});
}

UserMapLocationStatic& UserMapStory::LocationStatic() { return AddMapComponent<UserMapLocationStatic>(); }

std::vector<std::string> UserMapStory::GetCloudsAssetsPaths()
{
    const UserMapLocationStatic& location = LocationStatic();
    std::vector<std::string> paths;
    for (const std::string& name : location.Clouds) {
        paths.push_back(GetAssetPath(name));
    }
    // Paths are appended without a check for duplicates, so a cloud named by two regions is listed
    // twice.
    for (const auto& [region, names] : location.CloudsByRegion) {
        for (const std::string& name : names) {
            paths.push_back(GetAssetPath(name));
        }
    }
    return paths;
}
