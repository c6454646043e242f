/*
 * Binds the keys in_items and out_items to the slot's two optional item lists and instantiates the
 * codec here.
 */
#include "Network/Queries/ServerObjects/Estate2/ServerEstate2Slot.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerEstate2Slot> {
    using T = ServerEstate2Slot;
    static constexpr auto Fields = std::make_tuple(
        Field("in_items", &T::inItems),
        Field("out_items", &T::outItems));
};

template struct engine::json::RecordCodec<ServerEstate2Slot>;
