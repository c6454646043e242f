/*
 * Turns a member's id and a role into the role command: the constructor fills the request, and the
 * mapping names its keys fid and role.
 */
#include "Network/Queries/Operations/Api/Community/CommunitySetParticipantRoleOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>
#include <utility>

engine::json::Value CommunitySetParticipantRoleRequest::Write() const { return engine::json::ToJson(*this); }

CommunitySetParticipantRoleOperation::CommunitySetParticipantRoleOperation(std::string uid,
    CommunityParticipantRole role)
{
    auto request = std::make_shared<Request>();
    request->MemberUid = std::move(uid);
    request->Role = role;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<CommunitySetParticipantRoleRequest> {
    using R = CommunitySetParticipantRoleRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // The role is handed to the codec as the enum itself; no conversion to a number happens
        // here.
        return std::make_tuple(Field("fid", &R::MemberUid), Field("role", &R::Role));
    });
};

template struct engine::json::RecordCodec<CommunitySetParticipantRoleRequest>;
