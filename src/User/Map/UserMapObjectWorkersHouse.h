#pragma once
// The workers house: what its next level needs and which building it unlocks.
// The owner is the player who owns the house's map.

#include "Static/Items/ItemCount.h"
#include "User/Map/UserMapObject.h"

#include <memory>
#include <vector>

class EntityWorkerHouse;

class UserMapObjectWorkersHouse : public UserMapObject {
public:
    using UserMapObject::UserMapObject;

    // The entity as a workers house; none for another kind.
    virtual std::shared_ptr<EntityWorkerHouse> WorkerHouseEntity() const;
    bool IsMaxed() const { return NextLevel() == nullptr; }
    // There is a next level and the owner has reached its player level.
    bool CanUpgradeByLevel() const;
    // Per item of the next level's build items, the part the owner still lacks;
    // never below 0, so items held beyond the need lower nothing.
    std::vector<ItemCount> TotalNeedItems() const;
    // The crystals that buy what the next level still lacks, coins left out;
    // -1 when something lacking cannot be bought or the owner is not playing.
    int TotalPrice() const;
    // There is a next level and nothing lacks; an unbuyable lack (-1) is not nothing.
    bool CanUpgradeByItems() const;
    // The building entity the next level unlocks; none without one.
    std::shared_ptr<::Entity> GetEntityByNextLevel() const;
};
