/*
 * Sends the bare "fair2rwrd" action with no keys of its own.
 */
#include "Network/Queries/Operations/Api/Airship/AirshipGetPrizeOperation.h"

#include <memory>

AirshipGetPrizeOperation::AirshipGetPrizeOperation()
{
    SetRequestObject(std::make_shared<BaseApiRequest>("fair2rwrd"));
}
