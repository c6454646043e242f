/*
 * Applies the advert options, fills in the party and pack, and hands the request to the operation
 * base; Write serialises it through the mapping below.
 */
#include "Network/Queries/Operations/Api/Party/PartyForestGetPackOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value PartyForestGetPackRequest::Write() const { return engine::json::ToJson(*this); }

PartyForestGetPackOperation::PartyForestGetPackOperation(std::int32_t partyId, std::int32_t pack,
    const AdOptions* adOptions)
{
    auto request = std::make_shared<Request>();
    request->UpdateByAdOptions(adOptions);
    request->PartyId = partyId;
    request->Pack = pack;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<PartyForestGetPackRequest> {
    using R = PartyForestGetPackRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // Both fields are left out at 0: party 12 with pack 0 sends "id" 12 and no "pack".
        return std::make_tuple(Field("id", &R::PartyId).OmitDefault(), Field("pack", &R::Pack).OmitDefault());
    });
};

template struct engine::json::RecordCodec<PartyForestGetPackRequest>;
