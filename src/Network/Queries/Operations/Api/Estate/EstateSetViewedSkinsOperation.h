#pragma once
// Marks skins of an object of the estate as viewed.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/Estate/EstateViewedSkinsRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>
#include <vector>

class EstateSetViewedSkinsOperation : public BaseApiOperation<EstateViewedSkinsRequest> {
public:
    using Request = EstateViewedSkinsRequest;

    EstateSetViewedSkinsOperation(std::int32_t objectId, std::vector<std::int32_t> skins, std::int32_t areaId);
};
