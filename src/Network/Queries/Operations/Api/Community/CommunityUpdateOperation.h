/*
 * Extends the shared settings request with the id of the community to change, which the creation
 * request has no field for.
 */
#pragma once
// Changes a community's settings.

#include "Network/Queries/Nullable.h"
#include "Network/Queries/Operations/Api/Community/CommunityData.h"
#include "Network/Queries/Operations/Api/Community/CommunitySettingsRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <string>

struct CommunityUpdateRequest : CommunitySettingsRequest {
    // The settings request inherits its base's constructors, so the command name passes straight
    // on to BaseApiRequest.
    CommunityUpdateRequest() : CommunitySettingsRequest("cmmntupd") {}
    engine::json::Value Write() const override;

    Nullable<std::string> CommunityId;
};

ENGINE_JSON_RECORD(CommunityUpdateRequest);

class CommunityUpdateOperation : public BaseApiOperation<CommunityUpdateRequest> {
public:
    using Request = CommunityUpdateRequest;

    explicit CommunityUpdateOperation(const CommunityData& community);
};
