#include "Network/Queries/Operations/Api/Party/PartySubmarineMapEndOperation.h"

#include "Utils/Utils.h"

#include <memory>
#include <utility>

engine::json::Value PartySubmarineMapEndRequest::Write() const { return engine::json::ToJson(*this); }

PartySubmarineMapEndOperation::PartySubmarineMapEndOperation(std::int32_t id, std::int32_t distance,
    std::int32_t curBattery, std::int32_t tapCount, bool isGood,
    engine::json::OrderedMap<std::int32_t, std::int32_t> items,
    engine::json::OrderedMap<std::string, std::int32_t> generated, const std::vector<std::int32_t>& patterns,
    const std::vector<std::int32_t>& bottomPatterns)
{
    auto request = std::make_shared<Request>();
    request->PartyId = id;
    request->Distance = distance;
    request->Battery = curBattery;
    request->Taps = tapCount;
    request->Items = std::move(items);
    request->Generated = std::move(generated);
    request->Patterns = Utils::Join(patterns, ",");
    request->BottomPatterns = Utils::Join(bottomPatterns, ",");
    request->Cheater = isGood ? 0 : 1;
    SetRequestObject(request);
}
