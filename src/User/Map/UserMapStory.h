#pragma once
// The map of a story island: the story components, the story object factory,
// the removal rule of cleared obstacles and the preloading of the island's
// sounds, pictures and clouds.

#include "User/Map/UserMap.h"

#include <memory>
#include <string>
#include <vector>

class UserMapLocationStatic;

class UserMapStory : public UserMap {
public:
    UserMapStory(std::string ownerUid, std::shared_ptr<const ::Area> area);

    // Drops the cleared story objects, but those that stay after clearing; the
    // objects of other kinds stay in the table.
    void TryRemoveAllServerChangedObjects(const ChangedObjects& changedUserMapObjects) override;
    // The sounds of the island's quests.
    engine::Promise<void> PreloadAllSounds(Progress onProgress) override;
    // The entity pictures and the clouds, in parallel; no progress is reported.
    engine::Promise<void> PreloadAllEntities(Progress onProgress) override;

    // Made on first use.
    UserMapLocationStatic& LocationStatic();
    // The main clouds, then those of each region, as asset paths.
    std::vector<std::string> GetCloudsAssetsPaths();

protected:
    std::unique_ptr<UserMapObjectFactory> CreateUserMapObjectFactory() override;

private:
    void CreateComponents();
};
