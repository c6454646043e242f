/*
 * Writes the id-only offer record to JSON, going from Write through the codec to the field table
 * specialised below.
 */
#include "Network/Queries/Operations/Api/Offers/OfferIdRequest.h"

#include "engine/json/RecordCodec.h"

engine::json::Value OfferIdRequest::Write() const { return engine::json::ToJson(*this); }

template <>
struct engine::json::Mapping<OfferIdRequest> {
    using R = OfferIdRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("aid", &R::OfferId).OmitDefault());
    });
};

template struct engine::json::RecordCodec<OfferIdRequest>;
