/*
 * Packs the outcome of a submarine run into one "submarine_map_end" request. The constructor
 * flattens maps and lists into text first, so the field list at the end deals only with numbers
 * and strings.
 */
#include "Network/Queries/Operations/Api/Submarine/SubmarineMapEndOperation.h"

#include "engine/json/RecordCodec.h"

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
    // Assigned even for an empty map, so the optional texts hold a value in a request built here.
    request->Objects = engine::json::ToText(items);
    request->Generated = engine::json::ToText(generated);
    // Pattern ids 3 and 7 become "3,7"; the order of the list is kept.
    request->Patterns = Utils::Join(patterns, ",");
    request->BottomPatterns = Utils::Join(bottomPatterns, ",");
    // The flag is inverted: isGood true gives 0, which OmitDefault leaves out, and false gives
    // "cheater": 1.
    request->Cheater = isGood ? 0 : 1;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<SubmarineMapEndRequest> {
    using R = SubmarineMapEndRequest;
    // Distance, battery and taps are also left out at 0, so a missing key stands for zero.
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("dist", &R::Distance).OmitDefault(), Field("batt", &R::Battery).OmitDefault(),
            Field("taps", &R::Taps).OmitDefault(), Field("objs", &R::Objects), Field("generated", &R::Generated),
            Field("patterns", &R::Patterns), Field("bottom_patterns", &R::BottomPatterns),
            Field("cheater", &R::Cheater).OmitDefault());
    });
};

template struct engine::json::RecordCodec<SubmarineMapEndRequest>;
