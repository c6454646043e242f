#pragma once
// Asks for the code that carries the account to another device.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

class GetMobileCodeOperation : public BaseApiOperation<BaseApiRequest> {
public:
    GetMobileCodeOperation();
};
