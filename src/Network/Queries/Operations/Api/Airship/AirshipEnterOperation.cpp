/*
 * Puts the scheduled time's id into a "fair2init" request shared with PvP.
 */
#include "Network/Queries/Operations/Api/Airship/AirshipEnterOperation.h"

#include <memory>

AirshipEnterOperation::AirshipEnterOperation(std::int32_t pvpTimeId)
{
    auto request = std::make_shared<Request>("fair2init");
    request->TimeId = pvpTimeId;
    SetRequestObject(request);
}
