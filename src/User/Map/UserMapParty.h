#pragma once
// The map of the party event: the party components (no beagle), the party
// object factory and the preloading of its pictures and the party storage's
// item icons.

#include "User/Map/UserMap.h"

#include <memory>
#include <string>

class UserStoryOfferParty;

class UserMapParty : public UserMap {
public:
    UserMapParty(std::string ownerUid, std::shared_ptr<const ::Area> area);

    // The sounds of the party's quests.
    engine::Promise<void> PreloadAllSounds(Progress onProgress) override;
    // The entity pictures (the first half of the progress), then the icons of
    // the party storage's items (the second half).
    engine::Promise<void> PreloadAllEntities(Progress onProgress) override;

    // The party running when the map was made; none when none was.
    std::shared_ptr<UserStoryOfferParty> Party;

protected:
    std::unique_ptr<UserMapObjectFactory> CreateUserMapObjectFactory() override;

private:
    void CreateComponents();
};
