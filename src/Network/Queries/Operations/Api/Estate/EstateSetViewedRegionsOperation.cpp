/*
 * Fills the shared viewed-regions request under this estate's action and hands it to the base
 * operation.
 */
#include "Network/Queries/Operations/Api/Estate/EstateSetViewedRegionsOperation.h"

#include <memory>
#include <utility>

EstateSetViewedRegionsOperation::EstateSetViewedRegionsOperation(std::vector<std::int32_t> regions, std::int32_t areaId)
{
    auto request = std::make_shared<Request>("estate_view_reg");
    request->Regions = std::move(regions);
    request->AreaId = areaId;
    SetRequestObject(request);
}
