/*
 * Packs the result of a submarine run into one request and maps it to JSON. The two maps are moved
 * in, the two pattern lists are flattened to strings, and the integrity flag is inverted before
 * the request goes to the base operation.
 */
#include "Network/Queries/Operations/Api/Party/PartySubmarineMapEndOperation.h"

#include "engine/json/RecordCodec.h"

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
    // Patterns 3, 7 and 7 become "3,7,7". The optional is set even for an empty list.
    request->Patterns = Utils::Join(patterns, ",");
    request->BottomPatterns = Utils::Join(bottomPatterns, ",");
    // The flag is the reverse of isGood: true gives 0, which OmitDefault leaves out, and false
    // gives 1, which is written as "cheater".
    request->Cheater = isGood ? 0 : 1;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<PartySubmarineMapEndRequest> {
    using R = PartySubmarineMapEndRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // OmitDefault drops a number that is still 0, so a run with no taps has no "taps" key.
        return std::make_tuple(Field("id", &R::PartyId).OmitDefault(), Field("dist", &R::Distance).OmitDefault(),
            Field("batt", &R::Battery).OmitDefault(), Field("taps", &R::Taps).OmitDefault(), Field("items", &R::Items),
            Field("generated", &R::Generated), Field("patterns", &R::Patterns),
            Field("bottom_patterns", &R::BottomPatterns), Field("cheater", &R::Cheater).OmitDefault());
    });
};

template struct engine::json::RecordCodec<PartySubmarineMapEndRequest>;
