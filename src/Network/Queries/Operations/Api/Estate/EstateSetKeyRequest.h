#pragma once
// A key and value stored for an estate; both estates send this shape.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Nullable.h"

#include <string>
#include <utility>

struct EstateSetKeyRequest : BaseApiRequest {
    EstateSetKeyRequest() = default;
    explicit EstateSetKeyRequest(std::string action) : BaseApiRequest(std::move(action)) {}
    engine::json::Value Write() const override;

    Nullable<std::string> Key;
    Nullable<std::string> Value;
};

ENGINE_JSON_RECORD(EstateSetKeyRequest);
