#pragma once
// The workers a production building can hire from a worker house, and the
// house level each of them needs. Built from the building's "workers" when the
// catalogue is initialised, then linked to its house.

#include "engine/json/Value.h"

#include <memory>
#include <vector>

class Entity;
class EntityWorkerHouse;

class EntityWorkersData : public std::enable_shared_from_this<EntityWorkersData> {
public:
    // "house", "n" and, per worker number from 1 to n, "data"'s "need_level".
    // Workers without a "need_level" are skipped; without "n" none is read.
    EntityWorkersData(const engine::json::Value& workers, const std::shared_ptr<Entity>& entity);

    // Links the worker house of HouseEntityId and lists this data with it;
    // nothing when that entity is not a worker house.
    void UpdateHouse();
    // Raises the house's lowest level to what the worker at `index` (from 1) needs.
    void UpdateHouseMinLevel(int index) const;

    // The building; none once it has left the catalogue.
    std::shared_ptr<Entity> MainEntity() const { return _mainEntity.lock(); }
    std::shared_ptr<EntityWorkerHouse> HouseEntity() const { return _houseEntity.lock(); }

    int HouseEntityId = 0;
    // The house level needed by each worker read, in worker order.
    std::vector<int> NeedLevels;

private:
    void ReadNeedLevels(const engine::json::Value& workers);

    std::weak_ptr<Entity> _mainEntity;
    std::weak_ptr<EntityWorkerHouse> _houseEntity;
};
