/*
 * Pairs the invitation's request record, which carries the invited player's id, with the operation
 * that fills it from one string.
 */
#pragma once
// Invites a player to the player's community.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Nullable.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <string>

struct CommunityInviteRequest : BaseApiRequest {
    // The command name is fixed here, so the operation can build the request without arguments.
    CommunityInviteRequest() : BaseApiRequest("cmmntsndinvt") {}
    engine::json::Value Write() const override;

    Nullable<std::string> InvitedUid;
};

ENGINE_JSON_RECORD(CommunityInviteRequest);

class CommunityInviteOperation : public BaseApiOperation<CommunityInviteRequest> {
public:
    using Request = CommunityInviteRequest;

    explicit CommunityInviteOperation(std::string uid);
};
