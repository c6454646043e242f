/*
 * Ties the "score" and "user" keys to one place of a rating and compiles the codec for it.
 */
#include "Network/Queries/ServerObjects/Rating/ServerPlayerRating.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerPlayerRating> {
    using T = ServerPlayerRating;
    static constexpr auto Fields = std::make_tuple(
        Field("score", &T::Score),
        Field("user", &T::User));
};

template struct engine::json::RecordCodec<ServerPlayerRating>;
