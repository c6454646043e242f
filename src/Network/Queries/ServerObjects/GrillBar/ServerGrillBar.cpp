/*
 * Binds the single key orders to the grill bar record, whose slots lie one level further down.
 */
#include "Network/Queries/ServerObjects/GrillBar/ServerGrillBar.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerGrillBar> {
    using T = ServerGrillBar;
    static constexpr auto Fields = std::make_tuple(
        Field("orders", &T::Orders));
};

template struct engine::json::RecordCodec<ServerGrillBar>;
