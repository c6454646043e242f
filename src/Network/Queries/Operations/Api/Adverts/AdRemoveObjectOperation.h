/*
 * Declares the "advrmobj" record and its operation, which shares its answer type with
 * ShowAdOperation, so the advert record arrives beside the common answer.
 */
#pragma once
// Removes a map object for a watched advert.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/Adverts/ShowAdOperation.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct AdRemoveObjectRequest : BaseApiRequest {
    AdRemoveObjectRequest() : BaseApiRequest("advrmobj") {}
    engine::json::Value Write() const override;

    // The zeros are placeholders until the operation's constructor overwrites both ids.
    std::int32_t ObjectId = 0;
    std::int32_t AreaId = 0;
};

ENGINE_JSON_RECORD(AdRemoveObjectRequest);

class AdRemoveObjectOperation : public BaseApiOperation<AdRemoveObjectRequest, ShowAdResponse> {
public:
    using Request = AdRemoveObjectRequest;
    using Response = ShowAdResponse;

    AdRemoveObjectOperation(std::int32_t objId, std::int32_t areaId, const AdOptions* adOptions);
};
