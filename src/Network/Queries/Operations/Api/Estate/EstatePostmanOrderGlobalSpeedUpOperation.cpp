/*
 * Builds the speed-up request from the price the caller gives and hands it to the base operation;
 * Write serialises it through the mapping below.
 */
#include "Network/Queries/Operations/Api/Estate/EstatePostmanOrderGlobalSpeedUpOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value EstatePostmanOrderGlobalSpeedUpRequest::Write() const { return engine::json::ToJson(*this); }

EstatePostmanOrderGlobalSpeedUpOperation::EstatePostmanOrderGlobalSpeedUpOperation(std::int32_t speedUpPrice)
{
    auto request = std::make_shared<Request>();
    request->SpeedUpPrice = speedUpPrice;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<EstatePostmanOrderGlobalSpeedUpRequest> {
    using R = EstatePostmanOrderGlobalSpeedUpRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // The price itself is the value of "global_speed_up": a price of 5 goes out as 5, not as a
        // flag.
        return std::make_tuple(Field("global_speed_up", &R::SpeedUpPrice));
    });
};

template struct engine::json::RecordCodec<EstatePostmanOrderGlobalSpeedUpRequest>;
