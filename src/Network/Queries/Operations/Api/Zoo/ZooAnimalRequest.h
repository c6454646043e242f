#pragma once
// A zoo animal or animal type; id 0 is not sent.

#include "Network/Queries/BaseApiRequest.h"

#include <cstdint>
#include <string>
#include <utility>

struct ZooAnimalRequest : BaseApiRequest {
    ZooAnimalRequest() = default;
    explicit ZooAnimalRequest(std::string action) : BaseApiRequest(std::move(action)) {}
    engine::json::Value Write() const override;

    std::int32_t Id = 0;
};

ENGINE_JSON_RECORD(ZooAnimalRequest);
