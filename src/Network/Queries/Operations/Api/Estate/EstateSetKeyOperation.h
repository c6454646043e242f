#pragma once
// Stores a key and value of the estate.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/Estate/EstateSetKeyRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <string>

class EstateSetKeyOperation : public BaseApiOperation<EstateSetKeyRequest> {
public:
    using Request = EstateSetKeyRequest;

    EstateSetKeyOperation(std::string key, std::string value);
};
