/*
 * Maps the idol to JSON and instantiates its codec; its "progress" is separate from the pass's key
 * of that name.
 */
#include "Network/Queries/ServerObjects/Offers/Party/BattlePassIdol.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<BattlePassIdol> {
    using T = BattlePassIdol;
    static constexpr auto Fields
        = std::make_tuple(Field("progress", &T::Progress), Field("max", &T::Max), Field("reward", &T::Rewards));
};

template struct engine::json::RecordCodec<BattlePassIdol>;
