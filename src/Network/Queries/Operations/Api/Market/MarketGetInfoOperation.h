#pragma once
// Asks for a player's market stall. The request also has a form for several
// players at once ("rsshopinfo2" with the uids joined by commas), which no
// command sends yet.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>
#include <vector>

struct MarketGetInfoRequest : BaseApiRequest {
    MarketGetInfoRequest() : BaseApiRequest("rsshopinfo") {}
    explicit MarketGetInfoRequest(const std::vector<std::string>& uids);
    engine::json::Value Write() const override;

    // The stall owner's uid.
    std::optional<std::string> Uid;
    std::optional<std::string> Uids;
};

ENGINE_JSON_RECORD(MarketGetInfoRequest);

class MarketGetInfoOperation : public BaseApiOperation<MarketGetInfoRequest> {
public:
    using Request = MarketGetInfoRequest;

    explicit MarketGetInfoOperation(std::optional<std::string> uid);
};
