/*
 * Pairs an entity id with a count and looks the entity up in the static catalogue on each call, so
 * no entity is kept alive by its count.
 */
#include "Static/Entities/EntityCount.h"

#include "engine/json/RecordCodec.h"

#include "Game.h"
#include "Static/Entities/Entities.h"
#include "Static/StaticData.h"

EntityCount::EntityCount(const std::shared_ptr<::Entity>& entity, int count, std::string replaceIconPath)
    : Count(count), ReplaceIconPath(std::move(replaceIconPath))
{
    SetEntity(entity);
}

std::shared_ptr<Entity> EntityCount::Entity() const
{
    // Before the catalogue is loaded the result is null, even for a valid id.
    if (!Game::Static || !Game::Static->Entities) {
        return nullptr;
    }
    return Game::Static->Entities->Get(EntityId);
}

void EntityCount::SetEntity(const std::shared_ptr<::Entity>& entity)
{
    EntityId = entity ? entity->Id : 0;
}

std::string EntityCount::ToString() const
{
    auto entity = Entity();
    // Id 12, count 3 and model id "barn" give "EntityCount barn(12)-3"; an unknown entity gives
    // "EntityCount (12)-3".
    return "EntityCount " + (entity ? entity->ModelId : std::string()) + "(" + std::to_string(EntityId) + ")-"
        + std::to_string(Count);
}

template <>
struct engine::json::Mapping<EntityCount> {
    using T = EntityCount;
    static constexpr auto Fields = std::make_tuple(
        Field("ent_id", &T::EntityId),
        Field("cnt", &T::Count),
        Field("icon", &T::ReplaceIconPath).OmitDefault());
};

template struct engine::json::RecordCodec<EntityCount>;
