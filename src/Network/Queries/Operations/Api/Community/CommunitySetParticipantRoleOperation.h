/*
 * Declares the role request and the operation that fills it with the member's id and the new role.
 */
#pragma once
// Sets a member's role.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Nullable.h"
#include "Network/Queries/Operations/BaseApiOperation.h"
#include "User/Communities/CommunityParticipantRole.h"

#include <string>

struct CommunitySetParticipantRoleRequest : BaseApiRequest {
    CommunitySetParticipantRoleRequest() : BaseApiRequest("cmmntrole") {}
    engine::json::Value Write() const override;

    Nullable<std::string> MemberUid;
    // Starts as ROLE_NONE so that a fresh request has a defined role; the operation's constructor
    // overwrites it.
    CommunityParticipantRole Role = CommunityParticipantRole::ROLE_NONE;
};

ENGINE_JSON_RECORD(CommunitySetParticipantRoleRequest);

class CommunitySetParticipantRoleOperation : public BaseApiOperation<CommunitySetParticipantRoleRequest> {
public:
    using Request = CommunitySetParticipantRoleRequest;

    CommunitySetParticipantRoleOperation(std::string uid, CommunityParticipantRole role);
};
