/*
 * Maps the teletype to JSON: a refresh time and a list of adverts, each mapped by
 * ServerTeletypeItem's own table.
 */
#include "Network/Queries/ServerObjects/Market/ServerTeletype.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerTeletype> {
    using T = ServerTeletype;
    static constexpr auto Fields = std::make_tuple(
        Field("tm", &T::RefreshTime),
        Field("ads", &T::Ads));
};

template struct engine::json::RecordCodec<ServerTeletype>;
