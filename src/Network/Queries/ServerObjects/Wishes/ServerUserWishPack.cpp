/*
 * Binds the wish list and its counter to "data" and "cnt"; the listed wishes have a mapping of
 * their own.
 */
#include "Network/Queries/ServerObjects/Wishes/ServerUserWishPack.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerUserWishPack> {
    using T = ServerUserWishPack;
    static constexpr auto Fields = std::make_tuple(
        Field("data", &T::Data),
        Field("cnt", &T::Count));
};

template struct engine::json::RecordCodec<ServerUserWishPack>;
