#pragma once
// Ends a party submarine run. Unlike the plain submarine's, the collected items
// (item id to count) and the generated objects travel as JSON objects; the
// pattern ids are joined by commas and "cheater" 1 marks a failed integrity check.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include "engine/json/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct PartySubmarineMapEndRequest : BaseApiRequest {
    PartySubmarineMapEndRequest() : BaseApiRequest("party_submarine_map_end") {}
    engine::json::Value Write() const override;

    std::int32_t PartyId = 0;
    std::int32_t Distance = 0;
    std::int32_t Battery = 0;
    std::int32_t Taps = 0;
    std::optional<engine::json::OrderedMap<std::int32_t, std::int32_t>> Items;
    std::optional<engine::json::OrderedMap<std::string, std::int32_t>> Generated;
    std::optional<std::string> Patterns;
    std::optional<std::string> BottomPatterns;
    std::int32_t Cheater = 0;
};

ENGINE_JSON_RECORD(PartySubmarineMapEndRequest);

class PartySubmarineMapEndOperation : public BaseApiOperation<PartySubmarineMapEndRequest> {
public:
    using Request = PartySubmarineMapEndRequest;

    PartySubmarineMapEndOperation(std::int32_t id, std::int32_t distance, std::int32_t curBattery,
        std::int32_t tapCount, bool isGood, engine::json::OrderedMap<std::int32_t, std::int32_t> items,
        engine::json::OrderedMap<std::string, std::int32_t> generated, const std::vector<std::int32_t>& patterns,
        const std::vector<std::int32_t>& bottomPatterns);
};
