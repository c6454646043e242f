#pragma once
// A number of one catalogue entity (buildings, decorations) given or dropped.

#include "engine/json/Mapper.h"

#include <memory>
#include <string>
#include <utility>

class Entity;

struct EntityCount {
    EntityCount() = default;
    EntityCount(int entityId, int count, std::string replaceIconPath = {})
        : EntityId(entityId), Count(count), ReplaceIconPath(std::move(replaceIconPath))
    {
    }
    // No entity stores the id 0.
    EntityCount(const std::shared_ptr<::Entity>& entity, int count, std::string replaceIconPath = {});

    // The catalogue's entity of EntityId; none for an unknown id.
    std::shared_ptr<::Entity> Entity() const;
    // Stores the entity's id, or 0 for no entity.
    void SetEntity(const std::shared_ptr<::Entity>& entity);

    // "EntityCount {model id}({id})-{count}"; the model id is empty for an unknown entity.
    std::string ToString() const;

    bool operator==(const EntityCount&) const = default;

    int EntityId = 0;
    int Count = 0;
    // Shown in place of the entity's own icon when set.
    std::string ReplaceIconPath;
};

ENGINE_JSON_RECORD(EntityCount);
