/*
 * Copies the car's cell and the advert options into one request, then maps the cell to "x" and
 * "y".
 */
#include "Network/Queries/Operations/Api/Orders/CarOrderRewardOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value CarOrderRewardRequest::Write() const { return engine::json::ToJson(*this); }

CarOrderRewardOperation::CarOrderRewardOperation(std::int32_t carX, std::int32_t carY, const AdOptions* adOptions)
{
    auto request = std::make_shared<Request>();
    request->X = carX;
    request->Y = carY;
    request->UpdateByAdOptions(adOptions);
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<CarOrderRewardRequest> {
    using R = CarOrderRewardRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // Both coordinates are written even at 0, so a car at cell (0, 4) still sends "x" 0.
        return std::make_tuple(Field("x", &R::X), Field("y", &R::Y));
    });
};

template struct engine::json::RecordCodec<CarOrderRewardRequest>;
