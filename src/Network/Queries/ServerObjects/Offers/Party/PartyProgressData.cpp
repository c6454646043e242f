/*
 * Maps the party's stage progress to JSON and instantiates its codec.
 */
#include "Network/Queries/ServerObjects/Offers/Party/PartyProgressData.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<PartyProgressData> {
    using T = PartyProgressData;
    // The last three keys drive the star loss: "last_calc" is a moment, "down_tm" an interval and
    // "down_star" an amount.
    static constexpr auto Fields = std::make_tuple(
        Field("stage", &T::Stage),
        Field("stars", &T::Stars),
        Field("need_stars", &T::NeedStars),
        Field("last_calc", &T::LastRemoveTime),
        Field("down_tm", &T::RemoveInterval),
        Field("down_star", &T::RemoveStarsCount));
};

template struct engine::json::RecordCodec<PartyProgressData>;
