/*
 * Carries one number into a "fair2addcpct" record and maps it to the key "k".
 */
#include "Network/Queries/Operations/Api/Airship/AirshipIncreaseCapacityOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value AirshipIncreaseCapacityRequest::Write() const { return engine::json::ToJson(*this); }

AirshipIncreaseCapacityOperation::AirshipIncreaseCapacityOperation(std::int32_t k)
{
    auto request = std::make_shared<Request>();
    request->K = k;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<AirshipIncreaseCapacityRequest> {
    using R = AirshipIncreaseCapacityRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // The key is left out when the value equals the default: 0 sends no "k", while 5 sends "k"
        // 5.
        return std::make_tuple(Field("k", &R::K).OmitDefault());
    });
};

template struct engine::json::RecordCodec<AirshipIncreaseCapacityRequest>;
