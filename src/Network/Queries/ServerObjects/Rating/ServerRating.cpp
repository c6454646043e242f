/*
 * Ties the four rating sections to their JSON keys and compiles the codec.
 */
#include "Network/Queries/ServerObjects/Rating/ServerRating.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerRating> {
    using T = ServerRating;
    // Winners, Leaders and List share one type, so a swapped key would still compile.
    static constexpr auto Fields = std::make_tuple(
        Field("winners", &T::Winners),
        Field("data", &T::Data),
        Field("leaders", &T::Leaders),
        Field("list", &T::List));
};

template struct engine::json::RecordCodec<ServerRating>;
