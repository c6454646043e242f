/*
 * Turns the shared offer request into JSON through a mapping that adds "aid" to the BaseApiRequest
 * fields, even when the id is 0.
 */
#include "Network/Queries/Operations/Api/Party/PartyOfferRequest.h"

#include "engine/json/RecordCodec.h"

engine::json::Value PartyOfferRequest::Write() const { return engine::json::ToJson(*this); }

template <>
struct engine::json::Mapping<PartyOfferRequest> {
    using R = PartyOfferRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("aid", &R::OfferId));
    });
};

template struct engine::json::RecordCodec<PartyOfferRequest>;
