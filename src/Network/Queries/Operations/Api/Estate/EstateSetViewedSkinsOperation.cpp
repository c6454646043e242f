/*
 * Fills the shared viewed-skins request for one object under this estate's action and hands it to
 * the base operation, moving the skin list in.
 */
#include "Network/Queries/Operations/Api/Estate/EstateSetViewedSkinsOperation.h"

#include <memory>
#include <utility>

EstateSetViewedSkinsOperation::EstateSetViewedSkinsOperation(std::int32_t objectId, std::vector<std::int32_t> skins,
    std::int32_t areaId)
{
    auto request = std::make_shared<Request>("estate_view_obj");
    request->ObjectId = objectId;
    request->Skins = std::move(skins);
    request->AreaId = areaId;
    SetRequestObject(request);
}
