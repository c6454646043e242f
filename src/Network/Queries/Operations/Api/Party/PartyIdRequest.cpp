/*
 * Serialises the party id for the beauty salon end and speed-up commands.
 */
#include "Network/Queries/Operations/Api/Party/PartyIdRequest.h"

#include "engine/json/RecordCodec.h"

engine::json::Value PartyIdRequest::Write() const { return engine::json::ToJson(*this); }

template <>
struct engine::json::Mapping<PartyIdRequest> {
    using R = PartyIdRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // Without OmitDefault, party 0 is still written as "id" 0.
        return std::make_tuple(Field("id", &R::PartyId));
    });
};

template struct engine::json::RecordCodec<PartyIdRequest>;
