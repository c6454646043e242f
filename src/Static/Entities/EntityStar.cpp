/*
 * Derives a star's type and its time in seconds once the record is read; Value then uses that type
 * to pick the matching bonus amount.
 */
#include "Static/Entities/EntityStar.h"

#include "engine/json/RecordCodec.h"

#include <algorithm>
#include <cstdint>
#include <limits>

// Must run once per record: 2 hours become 7200, and a second run would multiply them by 3600
// again.
void EntityStar::OnDeserialized()
{
    // These tests are deliberately not exclusive: with Money1 5 and Speed -10 the type ends as
    // TYPE_TIME. Without any bonus it keeps its default, TYPE_MONEY.
    if (Bonus.Money1 > 0) {
        Type = EntityStarType::TYPE_MONEY;
    }
    if (Bonus.Exp > 0) {
        Type = EntityStarType::TYPE_EXP;
    }
    // Tested against zero, not for being positive, because a negative speed is a valid bonus.
    if (Bonus.Speed != 0) {
        Type = EntityStarType::TYPE_TIME;
    }
    if (Bonus.EntityLevel > 0) {
        Type = EntityStarType::TYPE_ENTITY_LEVEL;
    }
    // Held in range: a huge hour count must not overflow.
    std::int64_t seconds = static_cast<std::int64_t>(Time) * 3600;
    // For example, 600000 hours give 2160000000 seconds, above the int limit of 2147483647, so the
    // limit is stored.
    Time = static_cast<int>(std::clamp<std::int64_t>(
        seconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int EntityStar::Value() const
{
    switch (Type) {
    case EntityStarType::TYPE_MONEY: return Bonus.Money1;
    case EntityStarType::TYPE_EXP: return Bonus.Exp;
    case EntityStarType::TYPE_TIME: return Bonus.Speed;
    case EntityStarType::TYPE_ENTITY_LEVEL: return Bonus.EntityLevel;
    }
    // Reached only if Type holds a value outside the enum.
    return 0;
}

template <>
struct engine::json::Mapping<EntityStar> {
    using T = EntityStar;
    static constexpr auto Fields = std::make_tuple(Field("hours", &T::Time).OmitDefault(), Field("cnt", &T::Count),
        Field("it", &T::ForceItem), Field("bonus", &T::Bonus));
};

template struct engine::json::RecordCodec<EntityStar>;
