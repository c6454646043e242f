/*
 * Writes the entry record used by the offer start and the farmer-pass step operations.
 */
#include "Network/Queries/Operations/Api/Offers/OfferEntryRequest.h"

#include "engine/json/RecordCodec.h"

engine::json::Value OfferEntryRequest::Write() const { return engine::json::ToJson(*this); }

template <>
struct engine::json::Mapping<OfferEntryRequest> {
    using R = OfferEntryRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // With id 7 and order 0, just "aid" 7 is added to the base fields.
        return std::make_tuple(Field("aid", &R::OfferId).OmitDefault(), Field("car_order", &R::CarOrder).OmitDefault());
    });
};

template struct engine::json::RecordCodec<OfferEntryRequest>;
