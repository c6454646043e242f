/*
 * Maps one airship order to its item, score and prize list, the last under "rits", and
 * instantiates the order's codec.
 */
#include "Network/Queries/ServerObjects/Airship/ServerUserAirshipOrder.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerUserAirshipOrder> {
    using T = ServerUserAirshipOrder;
    static constexpr auto Fields = std::make_tuple(
        Field("o", &T::ItemId),
        Field("s", &T::Score),
        Field("rits", &T::Pize));
};

template struct engine::json::RecordCodec<ServerUserAirshipOrder>;
