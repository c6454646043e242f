#pragma once
// The current player's store of entities taken off the maps: counts by entity id.

#include "engine/json/OrderedMap.h"

#include <map>
#include <memory>
#include <vector>

class Entity;
struct EntityCount;

class UserMapStore {
public:
    // The player record's "store": entity id → count.
    using Section = engine::json::OrderedMap<int, int>;

    const std::map<int, int>& All() const { return _all; }
    // Sets each named count; entries the section does not name keep theirs; none changes nothing.
    void Update(const Section* data);
    void Clear() { _all.clear(); }
    void AddEntities(int entityId, int count);
    void AddEntities(const Entity& entity, int count);
    // None is skipped.
    void AddEntities(const EntityCount* entityCount);
    void AddEntities(const std::vector<EntityCount>& entityCounts);
    // Lowers a count of at least 1 by one; nothing otherwise.
    void RemoveEntity(int entityId);
    void RemoveEntity(const Entity& entity);
    int GetEntityCount(const Entity& entity) const;
    // The catalogue entities with a count above 0; ids the catalogue lacks are left out.
    std::vector<std::shared_ptr<Entity>> GetEntities() const;

private:
    std::map<int, int> _all;
};
