#pragma once
// An object of an estate's own catalogue with its skin levels by level id.
// Only what the estate's level progress reads is here; the rest of the record
// comes with the estate entity records.

#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityEstateLevel.h"

#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <memory>

class EntityEstate : public Entity {
public:
    using EstateLevels = engine::json::OrderedMap<int, std::shared_ptr<EntityEstateLevel>>;

    // The level an object has before anything is bought: the smallest level id, 1 without levels.
    std::int32_t MinEntityLevel() const;
    // None for a level the entity lacks.
    std::shared_ptr<EntityEstateLevel> GetEstateLevel(int levelId) const;

    // Takes the place of the base entity's levels on estate objects.
    EstateLevels Levels;
};
