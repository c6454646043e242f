/*
 * Maps one tool pack's keys and compiles its codec.
 */
#include "Network/Queries/ServerObjects/Party/PartyForestPackData.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<PartyForestPackData> {
    using T = PartyForestPackData;
    // "cooldown" and "tm" are separate values: "tm" is the server time until which the pack waits.
    static constexpr auto Fields = std::make_tuple(
        Field("cooldown", &T::Cooldown),
        Field("adp_id", &T::AdpId),
        Field("out_items", &T::OutItems),
        Field("in_items", &T::InItems),
        Field("pos", &T::BankPos),
        Field("tm", &T::EndTime));
};

template struct engine::json::RecordCodec<PartyForestPackData>;
