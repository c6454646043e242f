#pragma once
// Asks for farmer-pass orders at one place: source 1 the car orders, 2 the
// train, 3 the second car orders; any other source sends the empty text.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>
#include <optional>
#include <string>

struct GenerateFPOrderRequest : BaseApiRequest {
    GenerateFPOrderRequest() : BaseApiRequest("actionfporder") {}
    engine::json::Value Write() const override;

    std::optional<std::string> Point;
};

ENGINE_JSON_RECORD(GenerateFPOrderRequest);

class GenerateFPOrderOperation : public BaseApiOperation<GenerateFPOrderRequest> {
public:
    using Request = GenerateFPOrderRequest;

    explicit GenerateFPOrderOperation(std::int32_t src);
};
