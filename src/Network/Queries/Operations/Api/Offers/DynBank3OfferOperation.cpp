/*
 * Builds the "actionset" command from an offer id and the chosen items, which the mapping writes
 * under "aid" and "selected".
 */
#include "Network/Queries/Operations/Api/Offers/DynBank3OfferOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>
#include <utility>

engine::json::Value DynBank3OfferRequest::Write() const { return engine::json::ToJson(*this); }

DynBank3OfferOperation::DynBank3OfferOperation(std::int32_t offerId, std::vector<std::int32_t> selecedItems)
{
    auto request = std::make_shared<Request>();
    request->OfferId = offerId;
    // Assigning the vector always engages the optional, so an empty choice becomes a set but empty
    // list, not an unset one.
    request->Selected = std::move(selecedItems);
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<DynBank3OfferRequest> {
    using R = DynBank3OfferRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("aid", &R::OfferId).OmitDefault(), Field("selected", &R::Selected));
    });
};

template struct engine::json::RecordCodec<DynBank3OfferRequest>;
