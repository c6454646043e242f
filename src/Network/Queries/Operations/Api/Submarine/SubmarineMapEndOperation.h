#pragma once
// Ends a submarine run with its result. The collected and generated objects
// travel as JSON written into text values, the pattern ids joined by commas;
// "cheater" 1 marks a run that failed the integrity check.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct SubmarineMapEndRequest : BaseApiRequest {
    SubmarineMapEndRequest() : BaseApiRequest("submarine_map_end") {}
    engine::json::Value Write() const override;

    std::int32_t Distance = 0;
    std::int32_t Battery = 0;
    std::int32_t Taps = 0;
    std::optional<std::string> Objects;
    std::optional<std::string> Generated;
    std::optional<std::string> Patterns;
    std::optional<std::string> BottomPatterns;
    std::int32_t Cheater = 0;
};

ENGINE_JSON_RECORD(SubmarineMapEndRequest);

class SubmarineMapEndOperation : public BaseApiOperation<SubmarineMapEndRequest> {
public:
    using Request = SubmarineMapEndRequest;

    SubmarineMapEndOperation(std::int32_t distance, std::int32_t curBattery, std::int32_t tapCount, bool isGood,
        const engine::json::OrderedMap<std::string, std::int32_t>& items,
        const engine::json::OrderedMap<std::string, std::int32_t>& generated, const std::vector<std::int32_t>& patterns,
        const std::vector<std::int32_t>& bottomPatterns);
};
