#pragma once
// Asks for the restorer's orders.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

class EstateRestorerOrdersInit : public BaseApiOperation<BaseApiRequest> {
public:
    EstateRestorerOrdersInit();
};
