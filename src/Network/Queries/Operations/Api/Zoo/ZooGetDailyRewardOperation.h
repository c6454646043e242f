#pragma once
// Takes an aviary's daily reward, by its animal type.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/Zoo/ZooAnimalRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class ZooGetDailyRewardOperation : public BaseApiOperation<ZooAnimalRequest> {
public:
    using Request = ZooAnimalRequest;

    explicit ZooGetDailyRewardOperation(std::int32_t id);
};
