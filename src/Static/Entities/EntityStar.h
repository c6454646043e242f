#pragma once
// One star level of a production building: how long and how many products it
// takes, the price of reaching it at once, and its bonus, whose kind decides
// the star's type.

#include "Static/Entities/EntityStarBounus.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>

class EntityStar {
public:
    enum class EntityStarType { TYPE_MONEY = 1, TYPE_EXP = 2, TYPE_TIME = 3, TYPE_ENTITY_LEVEL = 4 };

    // The type from the bonus (the last kind given wins), and the hours as seconds.
    void OnDeserialized();
    // The bonus of the star's type.
    int Value() const;

    EntityStarType Type = EntityStarType::TYPE_MONEY;
    // Hours as read, seconds once read.
    int Time = 0;
    int Count = 0;
    std::optional<ItemCount> ForceItem;
    EntityStarBounus Bonus;
};

ENGINE_JSON_RECORD(EntityStar);
