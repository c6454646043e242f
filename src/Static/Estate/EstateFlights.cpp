/*
 * Maps the flight settings to their JSON keys and instantiates the codec and the merge for them.
 */
#include "Static/Estate/EstateFlights.h"

#include "Utils/MergeUtil/MergeUtil.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<EstateFlights> {
    using T = EstateFlights;
    // The keys differ from the members: "free_tm" fills OrdersTimeout, for example.
    static constexpr auto Fields = std::make_tuple(
        Field("count", &T::OrderCount), Field("free_tm", &T::OrdersTimeout), Field("score_need", &T::NeedScore));
};

template struct engine::json::RecordCodec<EstateFlights>;

template EstateFlights& MergeUtil::Merge(EstateFlights&, const EstateFlights&);
