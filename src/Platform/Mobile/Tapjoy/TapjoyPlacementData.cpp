/*
 * Ties the JSON keys "name" and "item" to the record's members and instantiates its codec in this
 * one place.
 */
#include "Platform/Mobile/Tapjoy/TapjoyPlacementData.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<TapjoyPlacementData> {
    using T = TapjoyPlacementData;
    static constexpr auto Fields = std::make_tuple(Field("name", &T::Placement), Field("item", &T::ItemId));
};

template struct engine::json::RecordCodec<TapjoyPlacementData>;
