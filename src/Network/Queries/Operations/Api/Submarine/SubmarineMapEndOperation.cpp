#include "Network/Queries/Operations/Api/Submarine/SubmarineMapEndOperation.h"

#include "Utils/Utils.h"

#include "engine/json/Mapper.h"

#include <memory>

engine::json::Value SubmarineMapEndRequest::Write() const { return engine::json::ToJson(*this); }

SubmarineMapEndOperation::SubmarineMapEndOperation(std::int32_t distance, std::int32_t curBattery,
    std::int32_t tapCount, bool isGood, const engine::json::OrderedMap<std::string, std::int32_t>& items,
    const engine::json::OrderedMap<std::string, std::int32_t>& generated, const std::vector<std::int32_t>& patterns,
    const std::vector<std::int32_t>& bottomPatterns)
{
    auto request = std::make_shared<Request>();
    request->Distance = distance;
    request->Battery = curBattery;
    request->Taps = tapCount;
    request->Objects = engine::json::ToText(items);
    request->Generated = engine::json::ToText(generated);
    request->Patterns = Utils::Join(patterns, ",");
    request->BottomPatterns = Utils::Join(bottomPatterns, ",");
    request->Cheater = isGood ? 0 : 1;
    SetRequestObject(request);
}
