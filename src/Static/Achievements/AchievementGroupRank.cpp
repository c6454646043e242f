/*
 * Binds the JSON key "cnt" to Count; Id is left out because the group fills it from the map key.
 */
#include "Static/Achievements/AchievementGroupRank.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<AchievementGroupRank> {
    static constexpr auto Fields = std::make_tuple(Field("cnt", &AchievementGroupRank::Count));
};

template struct engine::json::RecordCodec<AchievementGroupRank>;
