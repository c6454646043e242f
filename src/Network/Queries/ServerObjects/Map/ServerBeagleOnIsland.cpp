/*
 * Maps a map's beagle, its chest and their offers to JSON, and instantiates the codec.
 */
#include "Network/Queries/ServerObjects/Map/ServerBeagleOnIsland.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerBeagleOnIsland> {
    using T = ServerBeagleOnIsland;
    // The bare xy is the chest's cell and pet_xy the beagle's; pos and old_pos are place indexes,
    // not cells. The keys rits and rentity both fill lists.
    static constexpr auto Fields = std::make_tuple(
        Field("chest", &T::Chest),
        Field("pet", &T::Pet),
        Field("pet_xy", &T::PetPos),
        Field("xy", &T::ChestPos),
        Field("pos", &T::Pos),
        Field("old_pos", &T::OldPos),
        Field("sale", &T::Sale),
        Field("price", &T::Price),
        Field("open_time", &T::OpenTime),
        Field("open_it", &T::OpenPrice),
        Field("open_adp_id", &T::OpenAdvertId),
        Field("rits", &T::Reward),
        Field("rentity", &T::RewardEntity));
};

template struct engine::json::RecordCodec<ServerBeagleOnIsland>;
