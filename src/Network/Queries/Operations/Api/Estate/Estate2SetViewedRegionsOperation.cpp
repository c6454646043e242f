/*
 * Fills the viewed-regions request, whose shape the first estate also uses, under the second
 * estate's own action name, and hands it to the base operation.
 */
#include "Network/Queries/Operations/Api/Estate/Estate2SetViewedRegionsOperation.h"

#include <memory>
#include <utility>

Estate2SetViewedRegionsOperation::Estate2SetViewedRegionsOperation(std::vector<std::int32_t> regions,
    std::int32_t areaId)
{
    auto request = std::make_shared<Request>("estate2_view_reg");
    request->Regions = std::move(regions);
    request->AreaId = areaId;
    SetRequestObject(request);
}
