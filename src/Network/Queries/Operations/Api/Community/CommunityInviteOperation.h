#pragma once
// Invites a player to the player's community.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Nullable.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <string>

struct CommunityInviteRequest : BaseApiRequest {
    CommunityInviteRequest() : BaseApiRequest("cmmntsndinvt") {}
    engine::json::Value Write() const override;

    Nullable<std::string> InvitedUid;
};

template <>
struct engine::json::Mapping<CommunityInviteRequest> {
    using R = CommunityInviteRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("fuid", &R::InvitedUid));
    });
};

class CommunityInviteOperation : public BaseApiOperation<CommunityInviteRequest> {
public:
    using Request = CommunityInviteRequest;

    explicit CommunityInviteOperation(std::string uid);
};
