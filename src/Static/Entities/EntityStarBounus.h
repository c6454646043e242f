#pragma once
// What one star of a production building gives: coins, experience, a change
// of contract times in percent (negative is faster) or entity levels.

#include "engine/json/Mapper.h"

struct EntityStarBounus {
    int Money1 = 0;
    int Exp = 0;
    int Speed = 0;
    int EntityLevel = 0;
};

template <>
struct engine::json::Mapping<EntityStarBounus> {
    using T = EntityStarBounus;
    static constexpr auto Fields = std::make_tuple(Field("money1", &T::Money1), Field("exp", &T::Exp),
        Field("speed", &T::Speed), Field("entity_level", &T::EntityLevel));
};
