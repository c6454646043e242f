/*
 * Moves a community id and a race id into a request for the base operation and maps them to "id"
 * and "race_id".
 */
#include "Network/Queries/Operations/Api/Racing/RacingCommunityInfoOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>
#include <utility>

engine::json::Value RacingCommunityInfoRequest::Write() const { return engine::json::ToJson(*this); }

RacingCommunityInfoOperation::RacingCommunityInfoOperation(std::string cid, std::string rid)
{
    // The request's default constructor already sets the action, so only the two ids remain to be
    // filled.
    auto request = std::make_shared<Request>();
    request->CommunityId = std::move(cid);
    request->RaceId = std::move(rid);
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<RacingCommunityInfoRequest> {
    using R = RacingCommunityInfoRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>(
        [] { return std::make_tuple(Field("id", &R::CommunityId), Field("race_id", &R::RaceId)); });
};

template struct engine::json::RecordCodec<RacingCommunityInfoRequest>;
