#pragma once
// Takes the airship prize; nothing of the fair is sent.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

class AirshipGetPrizeOperation : public BaseApiOperation<BaseApiRequest> {
public:
    AirshipGetPrizeOperation();
};
