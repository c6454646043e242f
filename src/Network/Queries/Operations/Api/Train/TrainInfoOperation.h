#pragma once
// Asks for the train orders.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

class TrainInfoOperation : public BaseApiOperation<BaseApiRequest> {
public:
    TrainInfoOperation();
};
