/*
 * Keeps a count for each entity id: server data sets counts outright, while local additions and
 * removals adjust them. The AddEntities overloads all end in the one that takes an id. The
 * catalogue is needed only to list the entities themselves.
 */
#include "User/MapStore/UserMapStore.h"

#include "Game.h"
#include "Static/Entities/Entities.h"
#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityCount.h"
#include "Static/StaticData.h"

void UserMapStore::Update(const Section* data)
{
    if (data == nullptr) {
        return;
    }
    for (const auto& [entityId, count] : *data) {
        // Assigns rather than adds: a held 3 and a sent 5 give 5, not 8.
        _all[entityId] = count;
    }
}

// An id not yet held starts from 0, so adding 2 to it gives 2.
void UserMapStore::AddEntities(int entityId, int count) { _all[entityId] += count; }

void UserMapStore::AddEntities(const Entity& entity, int count) { AddEntities(entity.Id, count); }

void UserMapStore::AddEntities(const EntityCount* entityCount)
{
    if (entityCount != nullptr) {
        AddEntities(entityCount->EntityId, entityCount->Count);
    }
}

void UserMapStore::AddEntities(const std::vector<EntityCount>& entityCounts)
{
    for (const EntityCount& entityCount : entityCounts) {
        AddEntities(&entityCount);
    }
}

void UserMapStore::RemoveEntity(int entityId)
{
    auto found = _all.find(entityId);
    if (found != _all.end() && found->second >= 1) {
        // An entry that falls to 0 stays in the map; GetEntities passes over it.
        --found->second;
    }
}

void UserMapStore::RemoveEntity(const Entity& entity) { RemoveEntity(entity.Id); }

int UserMapStore::GetEntityCount(const Entity& entity) const
{
    auto found = _all.find(entity.Id);
    return found != _all.end() ? found->second : 0;
}

std::vector<std::shared_ptr<Entity>> UserMapStore::GetEntities() const
{
    std::vector<std::shared_ptr<Entity>> entities;
    if (Game::Static == nullptr || Game::Static->Entities == nullptr) {
        return entities;
    }
    for (const auto& [entityId, count] : _all) {
        if (count <= 0) {
            continue;
        }
        if (auto entity = Game::Static->Entities->Get(entityId)) {
            entities.push_back(std::move(entity));
        }
    }
    return entities;
}
