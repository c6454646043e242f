/*
 * Binds the two wish packs directly, but the alarms through a converter, because their member
 * names are enum values and not plain strings.
 */
#include "Network/Queries/ServerObjects/Wishes/ServerUserWishes.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerUserWishes> {
    using T = ServerUserWishes;
    static constexpr auto Fields = std::make_tuple(
        Field("trees", &T::Trees),
        Field("train", &T::Train),
        Field("alarm", &T::Alarms).With(UserWishTypeMapConverter{}));
};

template struct engine::json::RecordCodec<ServerUserWishes>;
