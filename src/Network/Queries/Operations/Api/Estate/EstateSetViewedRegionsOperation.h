/*
 * Declares the operation over the shared EstateViewedRegionsRequest; the list is taken by value so
 * that the constructor can move it into the request.
 */
#pragma once
// Marks regions of the estate as viewed.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/Estate/EstateViewedRegionsRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>
#include <vector>

class EstateSetViewedRegionsOperation : public BaseApiOperation<EstateViewedRegionsRequest> {
public:
    using Request = EstateViewedRegionsRequest;

    EstateSetViewedRegionsOperation(std::vector<std::int32_t> regions, std::int32_t areaId);
};
