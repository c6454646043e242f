/*
 * Binds tm and s to optionals, so zero stars stay distinct from stars that were not sent.
 */
#include "Network/Queries/ServerObjects/Map/ServerEntityStars.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerEntityStars> {
    using T = ServerEntityStars;
    static constexpr auto Fields = std::make_tuple(
        Field("tm", &T::Time),
        Field("s", &T::Stars));
};

template struct engine::json::RecordCodec<ServerEntityStars>;
