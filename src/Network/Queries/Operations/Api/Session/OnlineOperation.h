#pragma once
// The player's presence mark ("online"), riding in the next batch.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

class OnlineOperation : public BaseApiOperation<BaseApiRequest> {
public:
    OnlineOperation();
};
