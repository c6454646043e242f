#pragma once
// Takes a gift waiting for the player, named by its type.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <optional>
#include <string>

struct GiftGetRequest : BaseApiRequest {
    GiftGetRequest() : BaseApiRequest("gift") {}
    engine::json::Value Write() const override;

    std::optional<std::string> Type;
};

ENGINE_JSON_RECORD(GiftGetRequest);

class GiftGetOperation : public BaseApiOperation<GiftGetRequest> {
public:
    using Request = GiftGetRequest;

    explicit GiftGetOperation(std::optional<std::string> giftType);
};
