/*
 * Maps the reward's items and its localised text, a key plus arguments, to their members and
 * instantiates the reward's codec.
 */
#include "Network/Queries/ServerObjects/Adverts/ServerAdReward.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerAdReward> {
    using T = ServerAdReward;
    static constexpr auto Fields = std::make_tuple(
        Field("items", &T::Items),
        Field("transl_key", &T::TranslKey),
        Field("transl_args", &T::TranslArgs));
};

template struct engine::json::RecordCodec<ServerAdReward>;
