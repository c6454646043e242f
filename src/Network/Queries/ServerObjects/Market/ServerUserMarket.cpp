/*
 * Maps the roadside market to JSON. "slots" is only the count and "data" holds the slots
 * themselves; likewise "ad" is a time and "adb" a number of placements.
 */
#include "Network/Queries/ServerObjects/Market/ServerUserMarket.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerUserMarket> {
    using T = ServerUserMarket;
    static constexpr auto Fields = std::make_tuple(
        Field("slots", &T::SlotsCount),
        Field("data", &T::Slots),
        Field("ad", &T::FreeAdTime),
        Field("adb", &T::AdsAvailable),
        Field("error", &T::Error),
        Field("error_slot", &T::ErrorSlot));
};

template struct engine::json::RecordCodec<ServerUserMarket>;
