/*
 * Finds how many of an entity a level lets the player add, and maps the level's JSON keys to its
 * fields. A level without a limit list and a list without the entity both give 0.
 */
#include "Static/GameLevels/UserLevel.h"

#include "engine/json/RecordCodec.h"

#include "Static/Entities/Entity.h"

#include <algorithm>

int UserLevel::GetEntityAddLimit(const Entity& entity) const
{
    if (!Entities) {
        return 0;
    }
    const auto found = std::find_if(Entities->begin(), Entities->end(),
        [&entity](const EntityCount& limit) { return limit.EntityId == entity.Id; });
    return found != Entities->end() ? found->Count : 0;
}

template <>
struct engine::json::Mapping<UserLevel> {
    using T = UserLevel;
    // "limit" fills Entities, which GetEntityAddLimit searches; "rwrd_entity" fills the separate
    // RewardEntities.
    static constexpr auto Fields = std::tuple_cat(Mapping<StaticCollectionItem>::Fields,
        std::make_tuple(Field("exp", &T::Exp), Field("rwrd", &T::RewardItems), Field("limit", &T::Entities),
            Field("rwrd_entity", &T::RewardEntities)));
};

template struct engine::json::RecordCodec<UserLevel>;
