/*
 * Sets up the shared area-and-object request under the action "objputstore", with no fields of its
 * own.
 */
#include "Network/Queries/Operations/Api/Map/MapObjectToStoreOperation.h"

#include <memory>

MapObjectToStoreOperation::MapObjectToStoreOperation(std::int32_t mapId, std::int32_t objectId)
{
    auto request = std::make_shared<Request>("objputstore");
    request->AreaId = mapId;
    request->ObjectId = objectId;
    SetRequestObject(request);
}
