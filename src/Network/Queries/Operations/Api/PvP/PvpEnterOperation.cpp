/*
 * Builds the "fairinit" request with the scheduled time's id and hands it over.
 */
#include "Network/Queries/Operations/Api/PvP/PvpEnterOperation.h"

#include <memory>

PvpEnterOperation::PvpEnterOperation(std::int32_t pvpTimeId)
{
    auto request = std::make_shared<Request>("fairinit");
    request->TimeId = pvpTimeId;
    SetRequestObject(request);
}
