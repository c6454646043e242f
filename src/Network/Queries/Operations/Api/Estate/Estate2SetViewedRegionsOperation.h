/*
 * Declares an operation that adds no request type of its own: it reuses
 * EstateViewedRegionsRequest, and its constructor picks the action that tells the estates apart.
 */
#pragma once
// Marks regions of the second estate as viewed.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/Estate/EstateViewedRegionsRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>
#include <vector>

class Estate2SetViewedRegionsOperation : public BaseApiOperation<EstateViewedRegionsRequest> {
public:
    using Request = EstateViewedRegionsRequest;

    Estate2SetViewedRegionsOperation(std::vector<std::int32_t> regions, std::int32_t areaId);
};
