#pragma once
// The player map of an estate (either kind): a manor restored room by room.
// Its objects are made by the estate factory; its preloading loads the level
// pictures of every grouped object and the region pictures of the rooms the
// player can reach, the other rooms' when they open.

#include "User/Map/UserMap.h"

#include <memory>
#include <string>
#include <vector>

class UserMapEstate : public UserMap {
public:
    UserMapEstate(std::string ownerUid, std::shared_ptr<const ::Area> area);

    // Loads and caches GetPreloadAssets, reporting progress.
    engine::Promise<void> PreloadAllEntities(Progress onProgress) override;
    // The level pictures of every grouped object, then, for the current
    // player, the additional pictures of the regions that can be seen now.
    std::vector<std::string> GetPreloadAssets() const;

    // The additional pictures, at every level, of the grouped objects whose bubble lies in the region.
    std::vector<std::string> GetAdditionalAssets(int regionId) const;
    // Loads and caches them without progress.
    engine::Promise<void> LoadAdditionalAssets(int regionId) const;

protected:
    std::unique_ptr<UserMapObjectFactory> CreateUserMapObjectFactory() override;

private:
    void CreateComponents();
    // The level pictures of every object whose group bubble resolves.
    std::vector<std::string> GetStaticAssets() const;
    // Those of the regions the player can see now.
    std::vector<std::string> GetOpenRegionsAssets() const;
};
