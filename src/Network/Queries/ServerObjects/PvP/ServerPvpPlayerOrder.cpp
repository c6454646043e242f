/*
 * Reads one rival's entry: "r" tells whether the prize was taken, "gtm" when the airship returns,
 * and "g" lists its load as OrderCount records.
 */
#include "Network/Queries/ServerObjects/PvP/ServerPvpPlayerOrder.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerPvpPlayerOrder> {
    using T = ServerPvpPlayerOrder;
    static constexpr auto Fields = std::make_tuple(
        Field("scr", &T::Score),
        Field("r", &T::GotPrize),
        Field("gtm", &T::TimeEnd),
        Field("g", &T::Orders),
        Field("info", &T::Player),
        Field("id", &T::Id));
};

template struct engine::json::RecordCodec<ServerPvpPlayerOrder>;
