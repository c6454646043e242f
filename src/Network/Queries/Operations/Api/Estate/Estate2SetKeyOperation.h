#pragma once
// Stores a key and value of the second estate.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/Estate/EstateSetKeyRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <string>

class Estate2SetKeyOperation : public BaseApiOperation<EstateSetKeyRequest> {
public:
    using Request = EstateSetKeyRequest;

    Estate2SetKeyOperation(std::string key, std::string value);
};
