#pragma once
// One skin level of an estate object: the picture it shows, its price, the
// levels the player may switch to from it and the build that sets it up.

#include "Static/Entities/EntityLevel.h"
#include "Static/Items/ItemCount.h"

#include <memory>
#include <optional>
#include <vector>

class EntityEstate;

class EntityEstateLevel : public EntityLevel {
public:
    // The level whose name and picture this one shows.
    int ShowId() const { return ShowLevel == -1 ? Id : ShowLevel; }
    // The level the editor previews while this one is chosen.
    int PreShowLevel() const { return PreShow == -1 ? Id : PreShow; }
    // The estate entity that owns the level; none once it is gone.
    std::shared_ptr<EntityEstate> EstateEntity() const;
    // Those named by AvailableLevels, in that order; made on first use.
    const std::vector<std::shared_ptr<EntityEstateLevel>>& AvailableEstateLevels() const;
    // Above the entity's first level and leading somewhere.
    bool IsBuyable() const;

    // -1 shows the level itself.
    int ShowLevel = -1;
    // -1 previews the level itself.
    int PreShow = -1;
    std::optional<std::vector<ItemCount>> InItems;
    std::vector<int> AvailableLevels;
    bool LockedSkin = false;
    bool NeedWowEffect = false;
    // Seconds the build of this level takes; separate from the base level's build time.
    int BuildTime = 0;
    // The price of finishing a whole build at once.
    std::optional<ItemCount> SpeedUp;

private:
    mutable std::optional<std::vector<std::shared_ptr<EntityEstateLevel>>> _availableEstateLevels;
};
