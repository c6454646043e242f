/*
 * Builds the command that changes a community: the constructor takes the id and the settings from
 * one model, and the mapping puts the id before the shared settings' keys.
 */
#include "Network/Queries/Operations/Api/Community/CommunityUpdateOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value CommunityUpdateRequest::Write() const { return engine::json::ToJson(*this); }

CommunityUpdateOperation::CommunityUpdateOperation(const CommunityData& community)
{
    auto request = std::make_shared<Request>();
    // The id is set on its own because CopySettings does not copy it.
    request->CommunityId = community.Id;
    request->CopySettings(community);
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<CommunityUpdateRequest> {
    using R = CommunityUpdateRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::tuple_cat(std::make_tuple(Field("id", &R::CommunityId)), CommunitySettingsFields);
    });
};

template struct engine::json::RecordCodec<CommunityUpdateRequest>;
