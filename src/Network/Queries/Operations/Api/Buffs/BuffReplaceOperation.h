#pragma once
// Puts a buff into a given place of the buff store, replacing the one there;
// the same command as putting a buff away, with the place counted from 1.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct BuffReplaceRequest : BaseApiRequest {
    BuffReplaceRequest() : BaseApiRequest("buffputstore") {}
    engine::json::Value Write() const override;

    std::int32_t BuffId = 0;
    std::int32_t Place = 0;
};

ENGINE_JSON_RECORD(BuffReplaceRequest);

class BuffReplaceOperation : public BaseApiOperation<BuffReplaceRequest> {
public:
    using Request = BuffReplaceRequest;

    // `index` counts from 0.
    BuffReplaceOperation(std::int32_t buffId, std::int32_t index);
};
