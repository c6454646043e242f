#pragma once
// Creates a community from its settings; "price" 2 is sent only when the second
// price is paid.

#include "Network/Queries/Operations/Api/Community/CommunityData.h"
#include "Network/Queries/Operations/Api/Community/CommunitySettingsRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct CommunityInitRequest : CommunitySettingsRequest {
    CommunityInitRequest() : CommunitySettingsRequest("cmmntinit") {}
    engine::json::Value Write() const override;

    std::int32_t Price = 0;
};

ENGINE_JSON_RECORD(CommunityInitRequest);

class CommunityInitOperation : public BaseApiOperation<CommunityInitRequest> {
public:
    using Request = CommunityInitRequest;

    CommunityInitOperation(const CommunityData& community, bool secondPrice);
};
