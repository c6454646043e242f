#pragma once
// Asks for the data of one map, the player's own or a friend's.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>
#include <optional>
#include <string>

struct GetMapDataRequest : BaseApiRequest {
    GetMapDataRequest() : BaseApiRequest("getmap") {}
    engine::json::Value Write() const override;

    std::int32_t AreaId = 0;
    // None for the player's own map.
    std::optional<std::string> FriendUid;
};

ENGINE_JSON_RECORD(GetMapDataRequest);

class GetMapDataOperation : public BaseApiOperation<GetMapDataRequest> {
public:
    using Request = GetMapDataRequest;

    GetMapDataOperation(std::int32_t mapId, std::optional<std::string> friend_uid);
};
