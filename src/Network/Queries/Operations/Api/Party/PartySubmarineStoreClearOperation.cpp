/*
 * Fills a store clearing request with the party id and the chosen way of clearing, then hands it
 * to the base operation.
 */
#include "Network/Queries/Operations/Api/Party/PartySubmarineStoreClearOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value PartySubmarineStoreClearRequest::Write() const { return engine::json::ToJson(*this); }

PartySubmarineStoreClearOperation::PartySubmarineStoreClearOperation(std::int32_t partyId, ClearType clearType)
{
    auto request = std::make_shared<Request>();
    request->PartyId = partyId;
    request->Type = clearType;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<PartySubmarineStoreClearRequest> {
    using R = PartySubmarineStoreClearRequest;
    // ToStore is 1 and Sell is 2, so "type" is written for either; it is left out for the unset
    // value 0.
    static constexpr auto Fields = RequestFields<BaseApiRequest>(
        [] { return std::make_tuple(Field("id", &R::PartyId).OmitDefault(), Field("type", &R::Type).OmitDefault()); });
};

template struct engine::json::RecordCodec<PartySubmarineStoreClearRequest>;
