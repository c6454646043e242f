/*
 * Fills the party's schedules from the key "time" and instantiates the record's codec.
 */
#include "Network/Queries/ServerObjects/Party/ServerParty.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ServerParty> {
    static constexpr auto Fields = std::make_tuple(Field("time", &ServerParty::Schedules));
};

template struct engine::json::RecordCodec<ServerParty>;
