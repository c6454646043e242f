#pragma once
// One skin level of an estate object: how long setting it up takes, what
// finishing that build at once costs, whether it is a locked skin, and the
// levels that can be chosen after it. Reading it from the location's catalogue
// comes with the estate entity records; until then it is filled in code.

#include "Static/Entities/EntityLevel.h"
#include "Static/Items/ItemCount.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class EntityEstateLevel : public EntityLevel {
public:
    // The estate level's own build time in seconds; the base level's is another.
    std::int32_t BuildTime = 0;
    // The price of finishing a whole build at once.
    std::optional<ItemCount> SpeedUp;
    bool LockedSkin = false;
    std::vector<std::shared_ptr<EntityEstateLevel>> AvailableEstateLevels;
};
