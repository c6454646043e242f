/*
 * Maps one day's present to JSON, with items and entities as separate optional lists; "end" is a
 * plain bool telling whether it was taken.
 */
#include "Network/Queries/ServerObjects/Marathon/ServerMarathon2RewardDay.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerMarathon2RewardDay> {
    using T = ServerMarathon2RewardDay;
    static constexpr auto Fields = std::make_tuple(
        Field("items", &T::Items),
        Field("entity", &T::Entities),
        Field("end", &T::Ended));
};

template struct engine::json::RecordCodec<ServerMarathon2RewardDay>;
