/*
 * Maps the pass's thresholds, taken rewards and driving item to their keys and instantiates the
 * codec.
 */
#include "Network/Queries/ServerObjects/Estate2/ServerEstate2Battlepass.h"

#include "Utils/ItemConverter.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerEstate2Battlepass> {
    using T = ServerEstate2Battlepass;
    // Rewarded refers to positions in Thresholds: [0, 2] marks the first and third. ThresholdItem
    // is a shared Item, hence its converter.
    static constexpr auto Fields = std::make_tuple(
        Field("rwrds", &T::Rewarded),
        Field("thrs", &T::Thresholds),
        Field("th_it", &T::ThresholdItem).With(ItemConverter{}).OmitDefault());
};

template struct engine::json::RecordCodec<ServerEstate2Battlepass>;
