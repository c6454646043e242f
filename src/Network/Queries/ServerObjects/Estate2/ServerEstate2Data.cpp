/*
 * Maps the second estate's three parts to their keys and instantiates the codec.
 */
#include "Network/Queries/ServerObjects/Estate2/ServerEstate2Data.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerEstate2Data> {
    using T = ServerEstate2Data;
    // ServerEstate2Order names the member here, not the type of the same name.
    static constexpr auto Fields = std::make_tuple(
        Field("orders", &T::ServerEstate2Order),
        Field("battlepass", &T::Battlepass),
        Field("restorer", &T::EstateRestorer));
};

template struct engine::json::RecordCodec<ServerEstate2Data>;
