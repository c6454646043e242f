/*
 * Maps a wish tree to JSON. "etm" and "tm" share one type, so swapping them would still compile
 * but mix decor end and cycle end.
 */
#include "Network/Queries/ServerObjects/Map/ServerWishDecor.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerWishDecor> {
    using T = ServerWishDecor;
    static constexpr auto Fields = std::make_tuple(
        Field("etm", &T::EndTime),
        Field("tm", &T::RestartTime),
        Field("box", &T::Boxes),
        Field("selected", &T::Selected));
};

template struct engine::json::RecordCodec<ServerWishDecor>;
