/*
 * Declares the "fair2goodssend" record, whose goods are item and count pairs, and the operation
 * that takes them over.
 */
#pragma once
// Sends goods with the airship.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"
#include "Static/Items/ItemCount.h"

#include <optional>
#include <vector>

struct AirshipSendRequest : BaseApiRequest {
    AirshipSendRequest() : BaseApiRequest("fair2goodssend") {}
    engine::json::Value Write() const override;

    // Unset in a fresh record, which is distinct from an empty list.
    std::optional<std::vector<ItemCount>> Goods;
};

ENGINE_JSON_RECORD(AirshipSendRequest);

class AirshipSendOperation : public BaseApiOperation<AirshipSendRequest> {
public:
    using Request = AirshipSendRequest;

    explicit AirshipSendOperation(std::vector<ItemCount> items);
};
