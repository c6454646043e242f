/*
 * Maps one wagon box's keys and compiles its codec; "it" holds a single item with its count,
 * "rwrd" a list.
 */
#include "Network/Queries/ServerObjects/Orders/ServerTrainOrder.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerTrainOrder> {
    using T = ServerTrainOrder;
    static constexpr auto Fields = std::make_tuple(
        Field("it", &T::NeedItem),
        Field("rwrd", &T::Reward),
        Field("s", &T::Complete));
};

template struct engine::json::RecordCodec<ServerTrainOrder>;
