/*
 * Fills the viewed-skins request for one object under the second estate's action and hands it to
 * the base operation; the skin list is moved in, not copied.
 */
#include "Network/Queries/Operations/Api/Estate/Estate2SetViewedSkinsOperation.h"

#include <memory>
#include <utility>

Estate2SetViewedSkinsOperation::Estate2SetViewedSkinsOperation(std::int32_t objectId, std::vector<std::int32_t> skins,
    std::int32_t areaId)
{
    auto request = std::make_shared<Request>("estate2_view_obj");
    request->ObjectId = objectId;
    request->Skins = std::move(skins);
    request->AreaId = areaId;
    SetRequestObject(request);
}
