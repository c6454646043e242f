#pragma once
// One level of an entity: what building or upgrading to it costs and takes,
// the removal price, the production slots with the prices of extra ones, and
// the upgrade bonus. The owning entity sets Id and the back reference.

#include "Static/Entities/EntitySlotPrice.h"
#include "Static/Items/ItemCount.h"
#include "Utils/BoolConverter.h"

#include "engine/json/Mapper.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class Drop;
class Entity;
class Item;

class EntityLevel {
public:
    // None once the entity has left the catalogue.
    std::shared_ptr<::Entity> Entity() const { return _entity.lock(); }
    void SetEntity(std::weak_ptr<::Entity> entity) { _entity = std::move(entity); }

    // incprice when it is 1 or more, else tm.
    int SlotPriceIncrement() const { return incprice >= 1 ? incprice : tm; }
    // The removal drop; none when unset or unknown.
    std::shared_ptr<::Drop> Drop() const;
    // None without slot prices or without one of that id.
    const EntitySlotPrice* GetSlotPriceById(int id) const;
    bool HasUpgradeBonusItem() const { return UpgradeBonusItem != 0; }
    std::shared_ptr<Item> GetUpgradeBonusItem() const;

    int Id = 0;
    std::optional<std::vector<ItemCount>> BuildItems;
    int BuildTime = 0;
    std::optional<std::vector<ItemCount>> RemoveItems;
    std::optional<int> RemoveEnergy;
    int MaxSlots = 0;
    // Extra capacity while a skin is applied.
    int SkinSlotsBonus = 0;
    int incprice = 0;
    int tm = 0;
    // The player level this level needs.
    int UserLevel = 0;
    std::optional<ItemCount> BuildSpeedUpPrice;
    bool FreeBuildSpeedUp = false;
    // Below 1: no advert speeds the build up.
    int BuildSpeedUpAdvId = 0;
    // Seconds one advert takes off the build.
    std::int64_t BuildSpeedUpAdvTime = 0;
    std::optional<std::vector<EntitySlotPrice>> SlotPrices;
    std::optional<int> rmdrop;
    std::optional<int> animals;
    // 0: no bonus item.
    int UpgradeBonusItem = 0;

private:
    std::weak_ptr<::Entity> _entity;
};

ENGINE_JSON_RECORD(EntityLevel);
