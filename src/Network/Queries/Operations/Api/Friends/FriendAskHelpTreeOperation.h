/*
 * Declares the request record and its operation. Unlike FriendObjectRequest, the record carries no
 * friend uid, since the call for help isn't addressed to one player.
 */
#pragma once
// Asks friends to revive a tree.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct FriendAskHelpTreeRequest : BaseApiRequest {
    FriendAskHelpTreeRequest() : BaseApiRequest("objhelp") {}
    engine::json::Value Write() const override;

    std::int32_t ObjectId = 0;
    std::int32_t AreaId = 0;
};

ENGINE_JSON_RECORD(FriendAskHelpTreeRequest);

class FriendAskHelpTreeOperation : public BaseApiOperation<FriendAskHelpTreeRequest> {
public:
    using Request = FriendAskHelpTreeRequest;

    FriendAskHelpTreeOperation(std::int32_t id, std::int32_t areaId);
};
