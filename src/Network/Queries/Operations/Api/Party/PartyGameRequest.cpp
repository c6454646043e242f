/*
 * Serialises the party id for commands whose name is given at construction.
 */
#include "Network/Queries/Operations/Api/Party/PartyGameRequest.h"

#include "engine/json/RecordCodec.h"

engine::json::Value PartyGameRequest::Write() const { return engine::json::ToJson(*this); }

template <>
struct engine::json::Mapping<PartyGameRequest> {
    using R = PartyGameRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // Party 0 yields no "id", whereas PartyIdRequest writes it.
        return std::make_tuple(Field("id", &R::PartyId).OmitDefault());
    });
};

template struct engine::json::RecordCodec<PartyGameRequest>;
