/*
 * Reads one contest order, whose item, score and prize arrive under "o", "s" and "rits".
 */
#include "Network/Queries/ServerObjects/PvP/ServerPvpOrder.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerPvpOrder> {
    using T = ServerPvpOrder;
    static constexpr auto Fields = std::make_tuple(
        Field("o", &T::Item),
        Field("s", &T::Score),
        Field("rits", &T::Prize));
};

template struct engine::json::RecordCodec<ServerPvpOrder>;
