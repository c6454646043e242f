/*
 * Fills a start request with the party and map ids, hands it to the base operation, and maps the
 * ids to "id" and "map_id".
 */
#include "Network/Queries/Operations/Api/Party/PartySubmarineMapStartOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value PartySubmarineMapStartRequest::Write() const { return engine::json::ToJson(*this); }

PartySubmarineMapStartOperation::PartySubmarineMapStartOperation(std::int32_t partyId, std::int32_t mapId)
{
    auto request = std::make_shared<Request>();
    request->PartyId = partyId;
    request->MapId = mapId;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<PartySubmarineMapStartRequest> {
    using R = PartySubmarineMapStartRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // Both keys are left out at 0, so a map id of 0 reads the same as one that was not set.
        return std::make_tuple(Field("id", &R::PartyId).OmitDefault(), Field("map_id", &R::MapId).OmitDefault());
    });
};

template struct engine::json::RecordCodec<PartySubmarineMapStartRequest>;
