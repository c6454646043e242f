#pragma once
// Asks for a new forest field.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

class ForestMapGenOperation : public BaseApiOperation<BaseApiRequest> {
public:
    ForestMapGenOperation();
};
